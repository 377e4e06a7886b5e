#include "bench.h"

#include "requests/modules.h"
#include "requests/ships.h"
#include "screens/framework/menu.h"
#include "screens/modules/modules_inventory.h"
#include "screens/ships/ship_inventory.h"

namespace Tessaryne {
namespace {

ShipEntryPacket ShipRow(int place, int count) {
    return {.shipID = 1000 + place,
            .shipType = quint8(1 + place % 16),
            .maxShield = 100,
            .maxArmor = 100,
            .maxHP = 100,
            .repairPaid = place % 5 != 0,
            .finalEntry = place + 1 == count,
            .placeInList = quint8(std::min(place, 255)),
            .mothballed = place % 7 == 0};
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

    // The same page sent again and again. Opening the screen at the last row costs the same for any page, so what
    // grows with the page is the time between two sizes: alike for both steps when the time grows linearly.
    // The frame that draws the page is left out, as it shows only the rows in sight. Rows are filled on this thread
    // alone, so its processor time is taken, which a busy machine does not stretch.
    const auto total = [&](int count, auto&& send) {
        std::vector<double> times;
        for (int round = 0; round < 5; ++round) {
            const double before = ThreadSeconds();
            for (int place = 0; place < count; ++place)
                send(place, count);
            times.push_back(ThreadSeconds() - before);
            bench.DrawFrame();
        }
        std::ranges::sort(times);
        return times[times.size() / 2];
    };
    const auto report = [&](const QString& list, auto&& send) {
        const double small = total(16, send), middle = total(128, send), large = total(1024, send);
        Report(state, "Filling the " + list + ": the page at 16 rows, ms", small * 1e3, 40);
        Report(state, "Filling the " + list + ": each row more from 16 to 128, µs", (middle - small) / 112 * 1e6, 50);
        Report(state, "Filling the " + list + ": each row more from 128 to 1024, µs", (large - middle) / 896 * 1e6, 50);
    };
    report("ship inventory", [](int place, int all) { PacketHandling::HandleShipsListEntry(ShipRow(place, all)); });
    report("module inventory",
           [](int place, int all) { PacketHandling::HandleModulesEntryPacket(ModuleRow(place, all)); });

    const int shipRowsMade = ships.rows.Size() + ships.rows.Spares();
    const int moduleRowsMade = modules.rows.Size() + modules.rows.Spares();
    for (int place = 0; place < 1024; ++place) {
        PacketHandling::HandleShipsListEntry(ShipRow(place, 1024));
        PacketHandling::HandleModulesEntryPacket(ModuleRow(place, 1024));
    }
    Report(state, "Rows made by refilling both lists",
           ships.rows.Size() + ships.rows.Spares() - shipRowsMade + modules.rows.Size() + modules.rows.Spares() -
               moduleRowsMade,
           0);
}

} // namespace
} // namespace Tessaryne
