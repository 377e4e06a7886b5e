#include "bench.h"

#include "requests/battles.h"
#include "scene/battle/battle.h"
#include "screens/framework/menu.h"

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

/// A round of fire of every kind, from both sides.
void Volley(int round) {
    constexpr std::array<quint8, 9> weapons{1, 2, 3, 4, 5, 6, 7, 8, 240};
    for (int shot = 0; shot < 4; ++shot) {
        const auto attacker = quint8((round + shot * 5) % 12);
        const auto victim = quint8(100 + (round * 3 + shot) % 16);
        const quint8 weapon = weapons[size_t(round + shot) % weapons.size()];
        if (shot % 2)
            PacketHandling::HandleAttackPacket({victim, attacker, weapon});
        else
            PacketHandling::HandleAttackPacket({attacker, victim, weapon});
    }
    PacketHandling::ShipHealthPacket({quint8(round % 12), 9000, 9000 - round % 50, 9000, 9000 - round % 70});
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
    }) / 30;
    Report(state, "The game's own work in a battle frame, as a share of the frame", step / battleFrame, 0.2);

    fight(10);
    const size_t warm = Projectiles();
    fight(60);
    Report(state, "Projectiles made in a minute more of battle, once the pools are warm",
           double(Projectiles() - warm), 0);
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

} // namespace
} // namespace Tessaryne
