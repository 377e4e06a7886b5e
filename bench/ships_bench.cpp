#include "bench.h"

#include "requests/modules.h"
#include "requests/ships.h"
#include "screens/framework/menu.h"
#include "screens/modules/modules_inventory.h"
#include "screens/ships/ship_inventory.h"

namespace Tessaryne {
namespace {

ShipEntryPacket ShipRow(int place, int count) {
    return {.shipID = 1000 + place, .shipType = quint8(1 + place % 16), .maxShield = 100, .maxArmor = 100,
            .maxHP = 100, .repairPaid = place % 5 != 0, .finalEntry = place + 1 == count,
            .placeInList = quint8(std::min(place, 255)), .mothballed = place % 7 == 0};
}

ModulesEntryPacket ModuleRow(int place, int count) {
    return {place == 0, 2000 + place, quint8(1 + place % 4), 2, 0, false, quint8(place % 5), place + 1 == count};
}

MEASURE(ShipAndModuleLists) {
    Bench bench;
    bench.LogIn(Bench::size);
    bench.FinishPainting();
    ShipInventoryScreen& ships = Menu::instance->shipInventory;
    ModulesInventoryScreen& modules = Menu::instance->modulesInventory;

    // The same page sent again and again: the time of a row should not grow with the rows before it.
    const auto perRow = [&](int count, auto&& send) {
        std::vector<double> times;
        for (int round = 0; round < 5; ++round)
            times.push_back(SecondsFor([&] {
                for (int place = 0; place < count; ++place)
                    send(place, count);
                bench.DrawFrame();
            }));
        std::ranges::sort(times);
        return times[times.size() / 2] / count * 1e6;
    };
    for (const int count : {16, 128, 1024}) {
        Report(state, "Filling the ship inventory with " + QString::number(count) + " rows, µs a row",
               perRow(count, [](int place, int all) { PacketHandling::HandleShipsListEntry(ShipRow(place, all)); }),
               150);
        Report(state, "Filling the module inventory with " + QString::number(count) + " rows, µs a row",
               perRow(count, [](int place, int all) { PacketHandling::HandleModulesEntryPacket(ModuleRow(place, all)); }),
               150);
    }

    const int shipRowsMade = ships.rows.Size() + ships.rows.Spares();
    const int moduleRowsMade = modules.rows.Size() + modules.rows.Spares();
    for (int place = 0; place < 1024; ++place) {
        PacketHandling::HandleShipsListEntry(ShipRow(place, 1024));
        PacketHandling::HandleModulesEntryPacket(ModuleRow(place, 1024));
    }
    Report(state, "Rows made by refilling both lists", ships.rows.Size() + ships.rows.Spares() - shipRowsMade +
                                                           modules.rows.Size() + modules.rows.Spares() - moduleRowsMade,
           0);
}

} // namespace
} // namespace Tessaryne
