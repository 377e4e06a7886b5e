/*
 * Plays a scripted fleet battle over a session and answers the requests around it. The Fight in
 * the session's state is shared by everything here: Muster refills it, StartBattle sends the
 * line-up and sets the first timer, and Round then schedules itself until the raiders are gone.
 * Finish closes the battle and, outside the intro, has SendResults report it. Requests that arrive
 * meanwhile mostly just change flags in the Fight, which the next timer reads.
 */
#include "requests/battles.h"
#include "requests/chat.h"
#include "requests/intro.h"
#include "requests/star_map.h"

#include "catalogue/ship_types.h"
#include "core/messages/ships.h"
#include "standin/world.h"

namespace standin {
namespace {

namespace Code = PacketHandling::Code;

// The status also decides whether the battle is played: StartBattle schedules rounds for
// playerAttacks alone, so watching shows the two line-ups and no shots.
constexpr quint8 playerAttacks = 1, watching = 2;
const QString raiders = "Crimson Reavers";

/// One ship of the scripted battle as the stand-in keeps it.
struct Fighter {
    // Number of the ship within the whole battle: 0 to 11 for the player's side, 100 to 115 for
    // the raiders. Hurt tells the sides apart by it, while ship.fleetSlotID counts from 0 on both
    // sides.
    quint8 slot;
    Ship ship;
};

/// The fight at the viewed planet: the player's twelve against sixteen raiders, played from a script.
struct Fight {
    std::vector<Fighter> attackers, defenders;
    // Round and Finish return at once when this is false, so clearing it is enough to stop a
    // battle whose timers are still pending.
    bool running = false;
    /// The new player's first battle, which the server ends by resuming the intro.
    bool intro = false;
    /// Held while the player reads the battle guide.
    bool paused = false;
    // Flipped and reported back by toggleAIEnabled; the rounds do not depend on it, and Muster
    // turns it on again.
    bool aiOn = true;
    // Index of the next round, which picks ships, weapons and status marks. It stands still while
    // the battle is paused.
    int round = 0;
    // Spent 40 at a time by useAbility and never refilled during a battle.
    quint8 energy = 180;
};

// Derives all strengths from the hull with integer division: a hull of 9000 gives 3000 shield,
// 2250 armour and 900 combat power. The combat power is a qint16, so the hull must stay below
// 327,680.
Ship MakeShip(quint8 slot, quint8 type, qint32 hull, const QColor& primary, const QColor& secondary) {
    Ship ship;
    ship.fleetSlotID = slot;
    ship.shipType = type;
    ship.maxShield = ship.currentShield = hull / 3;
    ship.maxArmor = ship.currentArmor = hull / 4;
    ship.maxHP = ship.currentHP = hull;
    ship.maxEnergy = 200;
    ship.energy = 140;
    ship.combatPower = qint16(hull / 10);
    ship.primaryColor = primary;
    ship.secondaryColor = secondary;
    return ship;
}

// Resets the whole Fight, flags and energy included, so callers must set intro, running or paused
// afterwards. Hulls grow with the slot, from 9000 to 16,700 for the player and from 7000 to 13,750
// for the raiders, whose types run from 150 to 163 and then begin again.
void Muster(Fight& fight) {
    constexpr std::array<quint8, 12> ours{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 14};
    fight = {};
    for (size_t i = 0; i < ours.size(); ++i) {
        const auto slot = quint8(i);
        fight.attackers.push_back(
            {slot, MakeShip(slot, ours[i], 9000 + slot * 700, QColor(200, 204, 212), QColor(242, 211, 24))});
    }
    for (quint8 i = 0; i < 16; ++i)
        fight.defenders.push_back({quint8(100 + i), MakeShip(i, quint8(150 + i % 14), 7000 + i * 450,
                                                             QColor(70, 62, 64), QColor(255, 132, 0))});
}

std::vector<Ship> ShipsOf(const std::vector<Fighter>& side) {
    std::vector<Ship> ships;
    for (const Fighter& fighter : side)
        ships.push_back(fighter.ship);
    return ships;
}

// Picks among the ships still alive, wrapping round their number: pick 10 with four alive takes
// the third. Returns null when none is left. The pick must not be negative, and the pointer holds
// only until the vector changes.
Fighter* Alive(std::vector<Fighter>& side, int pick) {
    std::vector<Fighter*> alive;
    for (Fighter& fighter : side)
        if (fighter.ship.currentHP > 0)
            alive.push_back(&fighter);
    return alive.empty() ? nullptr : alive[size_t(pick) % alive.size()];
}

// The shield takes damage first, the armour up to half of what is left, and the hull the
// remainder. A hit of 2050 on a ship with 333 shield, 1750 armour and 7000 hull empties the
// shield, takes 858 armour and leaves 6141 hull.
void Hurt(Session& session, Fighter& victim, qint32 damage) {
    Ship& ship = victim.ship;
    // Remembered from before the hit, so that a ship is reported lost only by the hit that
    // destroys it.
    const bool alive = ship.currentHP > 0;
    const qint32 onShield = std::min(ship.currentShield, damage);
    ship.currentShield -= onShield;
    const qint32 onArmor = std::min(ship.currentArmor, (damage - onShield) / 2);
    ship.currentArmor -= onArmor;
    ship.currentHP = std::max(0, ship.currentHP - (damage - onShield - onArmor));
    session.Send(ShipHealthPacket{victim.slot, ship.maxShield, ship.currentShield, ship.currentArmor, ship.currentHP});
    // The battle's own lines tell of each loss, and leave a while later.
    if (alive && ship.currentHP == 0)
        session.Send(MessagePacket{
            "", (victim.slot < 100 ? corpName : raiders) + " lost a " + GetShipNameFromByte(ship.shipType, false) + ".",
            "", PacketHandling::ChatType::battle});
}

/// The status marks of the script, by the round in which they come and go: every one of them shows mid-battle.
const std::multimap<int, std::pair<quint8, quint8>> statusScript{
    {6, {100, 102}},  {8, {3, 1}},      {9, {105, 2}},    {9, {104, 6}},  {10, {101, 246}}, {10, {2, 248}},
    {11, {106, 251}}, {11, {107, 243}}, {12, {0, 252}},   {12, {1, 253}}, {13, {4, 254}},   {14, {115, 255}},
    {30, {104, 7}},   {32, {100, 103}}, {34, {101, 245}}, {34, {2, 247}}, {35, {106, 242}}, {35, {107, 244}},
    {36, {0, 250}},   {36, {1, 249}},   {38, {9, 9}},
};

void Round(Session& session);
void SendResults(Session& session, bool victory);

// A retreat and the last raider's fall can both have a Finish pending. The first to arrive clears
// running, which makes the other do nothing, so one outcome is sent.
void Finish(Session& session, bool victory) {
    Fight& fight = session.State<Fight>();
    if (!fight.running)
        return;
    fight.running = false;
    session.Send(SendByte{quint8(victory ? 15 : 16)});
    // The intro battle ends here without a result or loot screen.
    if (fight.intro)
        return session.After(3, [&session] { session.Send(SendByte{30}); });
    session.After(2.5, [&session, victory] { SendResults(session, victory); });
}

// Reads the ships when the timer fires, not when the battle was decided. The hull is narrowed to
// quint16, which holds the 16,700 of the strongest ship.
void SendResults(Session& session, bool victory) {
    const Fight& fight = session.State<Fight>();
    std::vector<ShipOutcome> attackers, defenders;
    for (const Fighter& fighter : fight.attackers)
        attackers.push_back({fighter.ship.shipType, quint16(fighter.ship.currentHP), fighter.ship.fleetSlotID});
    for (const Fighter& fighter : fight.defenders)
        defenders.push_back({fighter.ship.shipType, quint16(fighter.ship.currentHP), fighter.ship.fleetSlotID});
    session.Send(BattleResultPacket{victory, corpName, raiders, 14, 9, qint16(victory ? 420 : 35),
                                    qint16(victory ? 0 : 260), attackers, defenders});
    if (victory)
        session.Send(
            LootScreenPacket{"Salvage from the raiders' wrecks.", 125000, {1, 17, 33, 151, 255}, {340, 120, 45, 6, 2}});
}

// Plays one round of three shots and the marks due in it, then sets the timer for the next.
// Everything follows from the round number, so the same requests give the same battle.
void Round(Session& session) {
    Fight& fight = session.State<Fight>();
    if (!fight.running)
        return;
    // Checked before the round is counted, so a paused battle keeps asking and later goes on at
    // the very round where it stopped.
    if (fight.paused)
        return session.After(0.3, [&session] { Round(session); });
    const int round = fight.round++;
    // Effects 1 to 8 and 240 from both sides in turn, and the healers' beams now and then.
    constexpr std::array<quint8, 9> weapons{1, 2, 3, 4, 5, 6, 7, 8, 240};
    for (int shot = 0; shot < 3; ++shot) {
        // Sides alternate by shot, and the side that begins alternates by round: the player fires
        // shots 0 and 2 in round 0, but only shot 1 in round 1.
        const bool ours = (round + shot) % 2 == 0;
        Fighter* attacker = Alive(ours ? fight.attackers : fight.defenders, round * 5 + shot * 7);
        Fighter* victim = Alive(ours ? fight.defenders : fight.attackers, round * 3 + shot);
        // Leaves only the shooting loop, as a side may die out between shots; the check for
        // victory below must still run.
        if (!attacker || !victim)
            break;
        // Each round moves three places along the nine weapons, so rounds 0 to 2 show every one of
        // them once.
        const quint8 weapon = weapons[size_t(round * 3 + shot) % weapons.size()];
        // Sent ahead of Hurt, so the shot reaches the client before the damage it does.
        session.Send(AttackPacket{attacker->slot, victim->slot, weapon});
        // The raiders' line breaks as the battle goes on; the player's holds.
        Hurt(session, *victim, ours ? (round > 20 ? 4800 : 2000 + round * 50) : 450);
    }
    // Both slots are below 100, so this beam and the two after it pass between ships of the
    // player's own side. They change no ship's health.
    if (round == 4)
        session.Send(AttackPacket{5, 6, 101});
    if (round == 5)
        session.Send(AttackPacket{7, 8, 103});
    if (round == 40)
        session.Send(AttackPacket{5, 6, 100});
    // Several marks may share a round: round 9 marks slot 105 with 2 and then slot 104 with 6.
    const auto [first, last] = statusScript.equal_range(round);
    for (auto mark = first; mark != last; ++mark)
        session.Send(SendEffect{mark->second.first, mark->second.second});
    // Victory is the one outcome that the rounds reach by themselves; defeat comes from a retreat.
    // Returning here also ends the chain of timers.
    if (!Alive(fight.defenders, 0))
        return session.After(1.5, [&session] { Finish(session, true); });
    session.After(0.3, [&session] { Round(session); });
}

// Muster has to come first, because it would wipe the flags set after it. The smaller intro force
// is cut before the ships are sent, so the client and the Fight agree on who is there.
void StartBattle(Session& session, quint8 status, bool intro = false) {
    Fight& fight = session.State<Fight>();
    Muster(fight);
    fight.intro = intro;
    // The Strith that followed the colony ship are few, and no match for its escort.
    if (intro)
        fight.defenders.resize(5);
    fight.running = status == playerAttacks;
    session.Send(BattleShipsPacket{status, ShipsOf(fight.attackers), ShipsOf(fight.defenders), corpName,
                                   intro ? "Strith" : raiders, true});
    session.Send(SendByteByte{8, 1});
    if (fight.running)
        session.After(1.2, [&session] { Round(session); });
}

// Musters as well, so the fleets shown here are the same that StartBattle will send, and any
// battle in progress stops. The combat powers are added up from the ships: 15,420 for the player
// and 16,600 for the raiders.
void SendEncounter(Session& session) {
    Fight& fight = session.State<Fight>();
    Muster(fight);
    EnemiesEncounteredPacket encounter{corpName, "Home Guard", 0, 0, ShipsOf(fight.attackers),
                                       raiders,  "Red Tide",   0, 0, ShipsOf(fight.defenders),
                                       "Vesper", 1500};
    for (const Ship& ship : encounter.attackerShipsArray)
        encounter.attackerCombatPower += ship.combatPower;
    for (const Ship& ship : encounter.defenderShipsArray)
        encounter.defenderCombatPower += ship.combatPower;
    // With nothing selected, planetName keeps the value it was built with.
    const Body* body = session.State<View>().Selected();
    if (body)
        encounter.planetName = body->name;
    session.Send(encounter);
}

void SendAbilities(Session& session) {
    Fight& fight = session.State<Fight>();
    session.Send(ShipSelected{fight.energy, 200, {{6, 0}, {8, 4}, {101, 0}, {102, 12}, {248, 0}, {254, 0}, {7, 0}}});
}

// Fixed lists that do not read the Fight. Kind 3 is sent although it is empty, so the client hears
// about all three.
void SendManagement(Session& session) {
    session.Send(SendByteByte{5, 1});
    session.Send(SendByteByte{6, 2});
    session.Send(SendByteByte{7, 0});
    session.Send(BattleManagementPacket{
        1, {{corpName, "Home Guard", 1980, raiders, "Red Tide", 1450, "Alare", "Vesper", 1001, 0}}});
    session.Send(BattleManagementPacket{
        2,
        {{corpName, "Garrison", 860, "Iron Maw", "Maw Pack", 2210, "Alare", "Cinder", 1002, 340},
         {corpName, "Garrison", 860, "Strith Swarm", "Brood", 3100, "Tessa", "Hollow", 1003, 1260}}});
    session.Send(BattleManagementPacket{3, {}});
}

const Feature battles([](Session& session) {
    session.On<SendByteInt>(Code::fleetEncountered, [&](auto&) { SendEncounter(session); });
    session.On<SendByteInt>(Code::fightClicked, [&](auto&) { StartBattle(session, playerAttacks); });
    session.On<SendByteInt>(Code::observeBattle, [&](auto&) { StartBattle(session, watching); });
    session.On<SendByteByte>(Code::fightChallengeFleet, [&](auto&) { StartBattle(session, playerAttacks); });
    session.On<SendByteByte>(Code::requestAbilities, [&](auto&) { SendAbilities(session); });
    session.On<SendByteByteByte>(Code::useAbility, [&](auto& request) {
        Fight& fight = session.State<Fight>();
        // Tested before the subtraction, since energy is unsigned and would wrap round below zero.
        // From 180 the player gets four uses, down to 20, and the fifth is refused.
        if (fight.energy < 40) {
            session.Send(SendByte{17});
            return;
        }
        fight.energy = quint8(fight.energy - 40);
        session.Send(SendByteByteShort{1, 0, 40});
        session.Send(SendByteByteByte{2, request.myByte2, 8});
        session.Send(SendByteByte{2, 3});
        // For show only: the target's health stays as it was, because Hurt is not called.
        session.Send(AttackPacket{0, request.myByte3, 8});
    });
    // Marks the surviving ships, then ends the battle as a defeat after a delay. Rounds go on
    // until then, so the fight can still be won in between.
    session.On(Code::retreatFromFleetBattle, [&] {
        for (const Fighter& fighter : session.State<Fight>().attackers)
            if (fighter.ship.currentHP > 0)
                session.Send(SendEffect{fighter.slot, 255});
        session.After(2, [&session] { Finish(session, false); });
    });
    session.On(Code::toggleAIEnabled, [&] {
        Fight& fight = session.State<Fight>();
        fight.aiOn = !fight.aiOn;
        session.Send(SendByte{quint8(fight.aiOn ? 40 : 41)});
    });
    // Leaving sends no result: a pending Round or Finish finds running cleared and returns.
    session.On(Code::exitBattle, [&] { session.State<Fight>().running = false; });
    session.On(Code::openBattleManagement, [&] { SendManagement(session); });
    // The pause has to follow StartBattle, which resets it through Muster. It is set before the
    // first round's timer fires, so no shot is fired until unpauseBattle.
    session.On(Code::requestIntroBattle, [&] {
        StartBattle(session, playerAttacks, true);
        session.Send(SendByte{29});
        // The refresher that the intro promises: the battle guide, with the battle held until it is closed.
        session.State<Fight>().paused = true;
        session.Send(SendByte{31});
    });
    session.On(Code::unpauseBattle, [&] { session.State<Fight>().paused = false; });
});

} // namespace
} // namespace standin
