#include "rig/journey.h"
#include "rig/memory.h"

#include "core/messages/account.h"
#include "core/messages/battle.h"
#include "core/shell/scenes.h"
#include "engine/view/window.h"
#include "scene/battle/battle.h"
#include "screens/framework/menu.h"
#include "standin/world.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

namespace Tessaryne {
namespace {

class Memory : public Journey {
protected:
    // The software rasterizer's threads keep work areas whose size depends on their timing, tens of MiB apart from
    // one run to the next, so that a reading under a loaded machine could pass a limit that nothing kept. Drawn on one
    // thread, the readings repeat to a tenth of a MiB. Set before the window's first frame makes the rasterizer.
    Memory() { qputenv("LP_NUM_THREADS", "0"); }

    /// The heap once the views have been renewed, every picture painted and the script engine's garbage collected.
    double HeapAfterRenewal() {
        window->RenewViews();
        Settle();
        EXPECT_TRUE(QTest::qWaitFor([this] { return Step(), !window->Painting(); }, 60'000));
        window->engine()->collectGarbage();
        Settle();
        return HeapMiB();
    }

    /// A text of the interface's face at its smallest size on the canvas, white where not told otherwise.
    std::unique_ptr<QQuickItem> MakeText(const QString& text, QVariantMap properties = {}) {
        if (!textMaker_) {
            textMaker_ = std::make_unique<QQmlComponent>(window->engine());
            textMaker_->setData("import QtQuick\nText { width: 1200; wrapMode: Text.WrapAnywhere; color: 'white' }",
                                {});
        }
        QFont font("Inter");
        font.setPixelSize(19);
        properties.insert({{"text", text}, {"font", font}, {"parent", window->rootObject()->property("canvas")}});
        std::unique_ptr<QQuickItem> item(
            qobject_cast<QQuickItem*>(textMaker_->createWithInitialProperties(properties)));
        EXPECT_TRUE(item) << textMaker_->errorString().toStdString();
        return item;
    }

    /// The next Chinese letters, one after another from `next`.
    static QString LettersFrom(char32_t& next, int count) {
        QString text;
        for (const char32_t end = next + char32_t(count); next < end; ++next)
            text += QString::fromUcs4(&next, 1);
        return text;
    }

    /// Logs in, goes to the home system, fights the raiders to the end and logs out.
    void PlayRound() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return Step(), AtLoginScreen(); }, 30'000)) << "No login screen.";
        Settle();
        if (Find("Notification").Visible())
            Click("Notification/close");
        SubmitLogin();
        ASSERT_TRUE(WaitFor([this] { return TextOf("MainView/planetNameText") == "Planet: New Haven"; }));

        Click("MainView/dock/Sol/button");
        ASSERT_TRUE(WaitFor([this] { return TextOf("MainView/solarSystemText") == "Star: Sol"; }));
        Click("MainView/dock/Home/button");
        ASSERT_TRUE(WaitFor([this] { return TextOf("MainView/solarSystemText") == "Star: Vesper"; }));

        Click("MainView/encounterButton");
        Click("FleetEncounterScreen/fight");
        Advance(1.4);
        ASSERT_TRUE(Menu::instance->battle.Visible());
        Click("BattleScreen/aiEnabledButton");
        ASSERT_TRUE(WaitFor([this] { return TextOf("BattleScreen/victoryText") == "- Victory -"; }));
        Advance(3);
        Settle();
        if (Find("LootScreen").Visible())
            Click("LootScreen/close");
        if (Find("BattleResultsScreen").Visible())
            Click("BattleResultsScreen/close");
        Press(Qt::Key_Escape);
        ASSERT_FALSE(Menu::instance->battle.Visible());

        Click("MainView/tools/Settings/button");
        Click("SettingsScreen/logOut");
    }

    /// Waits at the login screen until no picture is being painted, so that what is measured is what stays.
    void WaitForQuiet() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return Step(), AtLoginScreen(); }, 30'000)) << "No login screen.";
        Settle();
        ASSERT_TRUE(QTest::qWaitFor([this] { return world.present(), !window->Painting(); }, 60'000));
        Settle();
    }

    /// Steps until the condition holds; the game's time, not the clock's, bounds the wait.
    bool WaitFor(const std::function<bool()>& condition) {
        for (int frames = 0; frames < 60 * 60; ++frames) {
            if (InGameScene() && condition())
                return Settle(), true;
            Step();
            if (frames % 30 == 0)
                QCoreApplication::processEvents();
        }
        return false;
    }

private:
    std::unique_ptr<QQmlComponent> textMaker_;
};

TEST_F(Memory, StaysLevelOverManyRounds) {
    bool ok = false;
    const int rounds = std::max(qEnvironmentVariableIntValue("MEMORY_ROUNDS", &ok), 12);
    // The first rounds fill caches that then stay, such as the pictures of every body met.
    const int early = std::max(rounds / 10, 6);
    Launch({1280, 720});
    double heapEarly = 0;
    QElapsedTimer clock;
    clock.start();
    for (int round = 1; round <= rounds && !HasFatalFailure(); ++round) {
        PlayRound();
        if (round % early && round != rounds)
            continue;
        WaitForQuiet();
        const double heap = HeapMiB();
        std::printf("After %d rounds: heap %.1f MiB, resident %.1f MiB\n", round, heap, ResidentMiB());
        std::fflush(stdout);
        if (round == early)
            heapEarly = heap;
        else
            EXPECT_LT(heap, heapEarly * 1.1) << "after " << round << " rounds";
    }
    std::printf("%.1f s a round\n", double(clock.elapsed()) / 1000 / rounds);
}

/// The same canned fleets, battle after battle, as a server may send them, every ship with its shield, armour and
/// energy, so that their bubbles, bars and figures are drawn too.
BattleShipsPacket CannedBattle() {
    BattleShipsPacket battle{2, {}, {}, "Raiders", "Home Guard", false};
    for (quint8 slot = 0; slot < 16; ++slot) {
        Ship ship;
        ship.fleetSlotID = slot;
        ship.shipType = quint8(slot < 12 ? 1 + slot % 14 : 150 + slot);
        ship.maxHP = ship.currentHP = ship.maxShield = ship.currentShield = ship.maxArmor = ship.currentArmor = 9000;
        ship.maxEnergy = ship.energy = 100;
        if (slot < 12)
            battle.attackerShipsArray.push_back(ship);
        battle.defenderShipsArray.push_back(ship);
    }
    return battle;
}

TEST_F(Memory, StaysLevelOverManyBattlesAndSystemsInOneGame) {
    bool ok = false;
    const int rounds = std::max(qEnvironmentVariableIntValue("MEMORY_ROUNDS", &ok), 24);
    const int quarter = rounds / 4;
    LogIn({1280, 720});
    const standin::System home = standin::StarterSystem();
    // The heap after a round swings by tens of MiB with what the 3D view holds at that moment and how long it has
    // lived, so a single reading says little. What counts is the floor: memory kept for good raises every later
    // reading. The first quarter warms up; the second's floor is compared with the last's.
    std::vector<double> heaps;
    for (int round = 1; round <= rounds && !HasFatalFailure(); ++round) {
        // A battle that the next one takes the place of, or that the server ends, each drawn.
        Server().Send(CannedBattle());
        for (int volley = 0; volley < 3; ++volley) {
            Server().Send(AttackPacket{quint8(volley), quint8(100 + volley), quint8(1 + volley)});
            Advance(0.25);
            window->grabWindow();
        }
        if (round % 4 == 0) {
            Server().Send(SendByte{43});
            Advance(3.5);
        }
        for (int shown = 0; shown < 2; ++shown) {
            standin::ShowSystem(Server(), home, home.bodies[size_t(round + shown) % home.bodies.size()].key);
            Settle();
        }
        ASSERT_TRUE(QTest::qWaitFor([this] { return Step(), !window->Painting(); }, 60'000));
        Settle();
        heaps.push_back(HeapMiB());
    }
    const auto floor = [&](int first, int end) {
        return *std::min_element(heaps.begin() + first, heaps.begin() + end);
    };
    const double early = floor(quarter, 2 * quarter), late = floor(rounds - quarter, rounds);
    std::printf("Least heap in one game: %.1f MiB after %d rounds, %.1f MiB after %d\n", early, 2 * quarter, late,
                rounds);
    EXPECT_LT(late, early + 4) << "after " << rounds << " rounds";
}

/// Notices in a script of thousands of letters, such as Chinese: each brings letters never drawn before, which the
/// font and the renderer keep. Once the text has gone from view and the 3D view has been renewed, as after a battle
/// or a change of scene, those letters must go, or an evening of such texts keeps growing. Each notice holds an
/// ideographic space too: a blank letter, which the renderer never counts out of use again, so that its cache for
/// the face stayed for good.
TEST_F(Memory, LettersThatLeaveTheViewDoNotStay) {
    LogIn({1280, 720});
    char32_t next = 0x4E00;
    std::vector<double> heaps;
    for (int notice = 0; notice < 60; ++notice) {
        Server().Send(NotificationPacket{"Notice", LettersFrom(next, 150) + QChar(0x3000)});
        Advance(0.1);
        window->grabWindow();
        Server().Send(NotificationPacket{"Notice", "Read."});
        Advance(0.1);
        window->grabWindow();
        heaps.push_back(HeapAfterRenewal());
    }
    // Single readings swing with what the renderer holds at that moment, so the floors are compared: that of the
    // second ten notices, once what stays has been filled, and that of the last twenty, 6,000 letters later.
    const double early = *std::min_element(heaps.begin() + 10, heaps.begin() + 20);
    const double late = *std::min_element(heaps.end() - 20, heaps.end());
    std::printf("Least heap after 20 notices of new letters: %.1f MiB, after 60: %.1f MiB\n", early, late);
    EXPECT_LT(late, early + 8);
}

/// As above, but with a letter of the same face on view all along, such as a name in the chat's last lines: the
/// renderer's cache for that face is then never idle, and each letter drawn into it stayed, up to every letter that
/// the face has. Once the views have been renewed, the cache must hold no more than what is on view.
TEST_F(Memory, LettersOfAFaceStillOnViewDoNotStay) {
    LogIn({1280, 720});
    const std::unique_ptr<QQuickItem> staying = MakeText(QString::fromUcs4(U"\u4E00"));
    char32_t next = 0x4E01;
    std::vector<double> heaps;
    for (int round = 0; round < 50; ++round) {
        {
            const std::unique_ptr<QQuickItem> passing = MakeText(LettersFrom(next, 150));
            ASSERT_TRUE(passing);
            passing->setY(100);
            Advance(0.1);
            window->grabWindow();
        }
        Advance(0.1);
        window->grabWindow();
        heaps.push_back(HeapAfterRenewal());
    }
    const double early = *std::min_element(heaps.begin() + 5, heaps.begin() + 15);
    const double late = *std::min_element(heaps.end() - 15, heaps.end());
    std::printf("Least heap after 15 rounds of new letters: %.1f MiB, after 50: %.1f MiB\n", early, late);
    EXPECT_LT(late, early + 8);
}

/// A crowd of long texts on view at once, such as a server's flood of notices, fills the 2D renderer's vertex and
/// index buffers, one batch of them for each colour. Once the texts have gone and the views have been renewed, those
/// buffers must go too: the renderer kept every batch it had made, each as large as the most it ever held, so each
/// crowd that needed more batches than the last left them behind for good. The first crowd is of one colour and
/// draws the letters (digits of the interface's own face, so the letter caches then stay as they are); the second,
/// of 120 colours, needs 120 batches.
TEST_F(Memory, WhatTheRendererDrewOnceDoesNotStay) {
    LogIn({1280, 720});
    const QString digits = QString("0123456789").repeated(600);
    // The least of a few readings at rest, as single readings swing with what is being drawn.
    const auto atRest = [this] {
        double least = 1e9;
        for (int reading = 0; reading < 3; ++reading)
            least = std::min(least, HeapAfterRenewal());
        return least;
    };
    const auto crowd = [&](bool coloured) {
        std::vector<std::unique_ptr<QQuickItem>> texts;
        for (int i = 0; i < 120; ++i) {
            texts.push_back(MakeText(digits, {{"color", QColor::fromHsv(coloured ? i * 3 : 0, 128, 255)}, {"y", i}}));
            ASSERT_TRUE(texts.back());
        }
        for (int frame = 0; frame < 3; ++frame) {
            Advance(1.0 / 60);
            window->grabWindow();
        }
    };
    crowd(false);
    const double before = atRest();
    crowd(true);
    const double after = atRest();
    std::printf("Least heap before a crowd of 720,000 letters: %.1f MiB, after: %.1f MiB\n", before, after);
    EXPECT_LT(after, before + 4);
}

} // namespace
} // namespace Tessaryne
