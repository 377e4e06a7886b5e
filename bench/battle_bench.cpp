#include "bench.h"

#include "core/connection/presistant_manager.h"
#include "core/settings/settings.h"
#include "engine/view/window.h"
#include "requests/battles.h"
#include "requests/chat.h"
#include "scene/battle/battle.h"
#include "screens/framework/menu.h"
#include "standin/server.h"
#include "standin/world.h"

#include <QFile>

namespace Tessaryne {
namespace {

/// Twelve attackers against sixteen defenders, all on view at once.
BattleShipsPacket FullBattle() {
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

void Handle(const AttackPacket& attack) {
    PacketHandling::HandleAttackPacket(attack);
}
void Handle(const ShipHealthPacket& health) {
    PacketHandling::ShipHealthPacket(health);
}

/// A round of fire of every kind, from both sides, given to `deliver` message by message.
template <class Deliver> void Volley(int round, const Deliver& deliver) {
    constexpr std::array<quint8, 9> weapons{1, 2, 3, 4, 5, 6, 7, 8, 240};
    for (int shot = 0; shot < 4; ++shot) {
        const auto attacker = quint8((round + shot * 5) % 12);
        const auto victim = quint8(100 + (round * 3 + shot) % 16);
        const quint8 weapon = weapons[size_t(round + shot) % weapons.size()];
        if (shot % 2)
            deliver(AttackPacket{victim, attacker, weapon});
        else
            deliver(AttackPacket{attacker, victim, weapon});
    }
    deliver(ShipHealthPacket{quint8(round % 12), 9000, 9000 - round % 50, 9000, 9000 - round % 70});
}
constexpr int messagesInVolley = 5;

void Volley(int round) {
    Volley(round, [](const auto& message) { Handle(message); });
}

/// Every pool but the lightning beams', which stay on until their caster casts again.
size_t Projectiles() {
    size_t entries = 0;
    for (const quint8 effectID : {1, 2, 3, 4, 5, 6, 7})
        entries += Menu::instance->battle.PoolSize(effectID);
    return entries;
}

MEASURE(Battles) {
    Bench bench;
    bench.LogIn(Bench::size);
    bench.FinishPainting();
    const double sky = bench.SkyFrameSeconds();

    PacketHandling::HandleBattleShipsPacket(FullBattle());
    int round = 0;
    const auto fight = [&](double seconds) {
        for (double t = 0; t < seconds; t += 0.25) {
            Volley(round++);
            bench.Advance(0.25);
        }
    };
    fight(6);
    const double battleFrame = bench.FrameSeconds();
    Report(state, "A frame of the full battle, in frames of the sky alone", battleFrame / sky, 3);
    const double step = SecondsFor([&] {
                            for (int i = 0; i < 30; ++i) {
                                Volley(round++);
                                bench.Step();
                            }
                        }) /
                        30;
    Report(state, "The game's own work in a battle frame, as a share of the frame", step / battleFrame, 0.2);

    fight(10);
    const size_t warm = Projectiles();
    fight(60);
    Report(state, "Projectiles made in a minute more of battle, once the pools are warm", double(Projectiles() - warm),
           0);
    Report(state, "Lightning beams on hand, which are one a caster at most", double(Menu::instance->battle.PoolSize(8)),
           28);

    const auto battles = [&](int count) {
        for (int i = 0; i < count; ++i) {
            PacketHandling::HandleBattleShipsPacket(FullBattle());
            for (int volley = 0; volley < 8; ++volley) {
                Volley(round++);
                bench.Advance(0.25);
            }
            Menu::instance->CloseAllScreens();
            bench.Advance(0.1);
        }
    };
    battles(20);
    const double after20 = ResidentMiB();
    battles(180);
    const double after200 = ResidentMiB();
    Report(state, "Memory after 200 battles, as a share of that after 20", after200 / after20, 1.1);
}

/// Battles and solar systems that come and go, as over a long evening, each drawn, through the server's messages.
MEASURE(KeptMemory) {
    Bench bench;
    bench.LogIn(Bench::size);
    bench.FinishPainting();
    standin::Session& session = bench.Server();
    int round = 0;
    const auto drawn = [&](double seconds) {
        bench.Advance(seconds);
        bench.DrawFrame();
    };
    // Most battles give way to the next; every twentieth is ended by the server.
    const auto battles = [&](int count) {
        for (int i = 0; i < count; ++i) {
            session.Send(FullBattle());
            for (int volley = 0; volley < 4; ++volley) {
                Volley(round++, [&](const auto& message) { session.Send(message); });
                session.Send(
                    MessagePacket{"", QString("Shot %1 hits.").arg(round), "", PacketHandling::ChatType::battle});
                drawn(0.25);
            }
            if (i % 20 == 19 || i == count - 1) {
                session.Send(SendByte{43});
                drawn(3.5);
            }
        }
    };
    // The same system again and again, with another body selected each time.
    const standin::System home = standin::StarterSystem();
    const auto systems = [&](int count) {
        for (int i = 0; i < count; ++i) {
            standin::ShowSystem(session, home, home.bodies[size_t(i) % home.bodies.size()].key);
            drawn(0.05);
            drawn(1.0 / 60);
        }
    };
    // Read at any moment, the heap swung by 20 MiB from one reading to the next, more than it is meant to tell.
    const auto reading = [&] { return bench.HeapAtHome(session, home); };
    // Even so the readings scatter by some MiB: the 3D view, for one, holds more the longer it has lived, and it is
    // renewed at no fixed point of the rounds. Memory kept for good raises the readings in step with the rounds
    // played, so what counts is the rise of the straight line fitted through many of them, and the standard error
    // of that rise says how far the figure can be trusted.
    const auto kept = [&](const auto& play, int each, int count) {
        std::vector<double> heaps;
        for (int played = 0; played < count; played += each) {
            play(each);
            heaps.push_back(reading());
        }
        return Rise::Through(heaps);
    };
    // The first battles and systems fill what then stays, such as the pools of projectiles and the bodies' pictures.
    battles(40);
    systems(50);
    reading();
    const Rise byBattles = kept(battles, 10, 500);
    const Rise bySystems = kept(systems, 25, 1000);
    Report(state, "MiB of heap kept by 500 battles: the rise of a reading after every 10", byBattles.rise, 4);
    Report(state, "MiB that the figure may be off by: the standard error of that rise", byBattles.error, 1);
    Report(state, "MiB between the most and least of those readings, the rise taken out", byBattles.scatter, 10);
    Report(state, "MiB of heap kept by 1,000 solar systems after them: a reading after every 25", bySystems.rise, 4);
    Report(state, "MiB that the figure may be off by, as above", bySystems.error, 1);
    Report(state, "MiB between the most and least of those readings, the rise taken out", bySystems.scatter, 10);
}

/// Battle messages sent by the stand-in server over the socket, read, decoded and handled in the client's frames.
MEASURE(BattleMessages) {
    Bench bench;
    bench.LogIn(Bench::size);
    bench.FinishPainting();
    PacketHandling::HandleBattleShipsPacket(FullBattle());
    bench.Advance(1);

    // Counts what reaches the handlers, so that the clock stops when the last message is handled.
    int handled = 0;
    Registry& registry = PresistantManager::instance->networkManager.registry;
    const auto counted = [&handled]<class Message>(const Message& message) {
        ++handled;
        Handle(message);
    };
    registry.On<AttackPacket>(counted);
    registry.On<ShipHealthPacket>(counted);

    // Two seconds of 50,000 messages a second, sent as they would arrive: a share of them before each frame.
    constexpr int perSecond = 50'000, seconds = 2;
    constexpr int volleysInFrame = perSecond / messagesInVolley / 60;
    int round = 0;
    const double before = ThreadSeconds();
    for (int frame = 0; frame < 60 * seconds; ++frame) {
        for (int volley = 0; volley < volleysInFrame; ++volley)
            Volley(round++, [&](const auto& message) { bench.Server().Send(message); });
        bench.Step();
    }
    for (int frames = 0; handled < round * messagesInVolley; ++frames) {
        if (frames > 600)
            throw std::runtime_error("The battle messages were never all handled.");
        bench.Step();
    }
    const double spent = ThreadSeconds() - before;
    Report(state, "Processor µs a battle message takes to be sent, read and handled, and its frames run",
           spent / handled * 1e6, 1e6 / perSecond);
    Report(state, "Projectiles in the pools after that flood of fire", double(Projectiles()),
           double(Battle::largestPool) * 7);
}

/// The highest resident memory of the process, in MiB. The kernel keeps it; nothing in the process can lower it.
double PeakResidentMiB() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    throw std::runtime_error("The process's peak memory cannot be read.");
}

/// Runs in a process of its own, since the peak counts all that the process ever held.
MEASURE(BattleMemory) {
    Bench bench;
    bench.LogIn(Bench::size);
    Settings::SetQuality(Settings::Quality::Medium);
    bench.FinishPainting();
    PacketHandling::HandleBattleShipsPacket(FullBattle());
    // A minute of battle, drawn four times a second.
    for (int round = 0; round < 240; ++round) {
        Volley(round);
        bench.Advance(0.25);
        bench.DrawFrame();
    }
    bench.FinishPainting();
    bench.DrawFrame();
    Report(state, "Peak MiB of the whole run, through a minute of the full battle at Medium quality", PeakResidentMiB(),
           450);
}

} // namespace
} // namespace Tessaryne
