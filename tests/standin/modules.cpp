/*
 * Keeps the player's modules in the session's Hangar and answers requests to browse, fit, upgrade
 * and demolish them. The shelf is the paged list of modules fitted to no ship; the session
 * remembers its category and page, so that a handler which changes a module can send the same view
 * again. Changes to what a ship carries are answered with that ship's stats instead.
 */
#include "requests/modules.h"

#include "standin/ships.h"

namespace standin {
namespace {

namespace Code = PacketHandling::Code;

constexpr int modulesPerPage = 6;

struct Shelf {
    quint8 category = 1, slot = 255;
    int page = 1;
};

// IDs from 150 up are category 8 whatever the table says, and an unlisted lower ID falls back to
// 1: 104 gives 6, 160 gives 8 and 9 gives 1.
quint8 CategoryOf(quint8 moduleID) {
    static const std::map<quint8, quint8> categories{{1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 4},   {8, 3},
                                                     {100, 5}, {102, 7}, {104, 6}, {105, 5}, {101, 7}, {103, 6}};
    return moduleID >= 150 ? 8 : categories.contains(moduleID) ? categories.at(moduleID) : 1;
}

// Ship 0 marks a module as unfitted, and category 0 accepts every category. The pointers lead into
// hangar.modules, so use them before that container is changed.
std::vector<const HangarModule*> Unfitted(const Hangar& hangar, quint8 category) {
    std::vector<const HangarModule*> found;
    for (const HangarModule& module : hangar.modules)
        if (module.ship == 0 && (category == 0 || CategoryOf(module.id) == category))
            found.push_back(&module);
    return found;
}

void SendShelf(Session& session) {
    const Hangar& hangar = session.State<Hangar>();
    Shelf& shelf = session.State<Shelf>();
    const auto shown = Unfitted(hangar, shelf.category);
    const int pages = std::max(1, int(shown.size() + modulesPerPage - 1) / modulesPerPage);
    // Written back to the session, so when demolishing empties the last page, the shelf moves to
    // the one before it.
    shelf.page = std::clamp(shelf.page, 1, pages);

    ModuleTypeCounts counts{.pageCount = qint16(pages)};
    for (quint8 category = 1; category <= 8; ++category)
        counts.counts[category - 1] = qint16(Unfitted(hangar, category).size());
    session.Send(counts);

    const size_t first = size_t(shelf.page - 1) * modulesPerPage;
    const size_t end = std::min(shown.size(), first + modulesPerPage);
    if (first >= end)
        return session.Send(ModulesEntryPacket{.deleteExisting = true, .finalEntry = true});
    // The first entry tells the client to clear its list and the last that the list is complete.
    // With 8 modules, page 2 sends indexes 6 and 7: 6 clears, 7 finishes.
    for (size_t i = first; i < end; ++i) {
        const HangarModule& module = *shown[i];
        session.Send(ModulesEntryPacket{i == first, module.key, module.id, module.tier, module.secondsRemaining,
                                        module.secondsRemaining > 0, module.quality, i + 1 == end});
    }
}

void SendStats(Session& session, const HangarModule& module) {
    session.Send(UpdateModuleStatsPacket{module.id, module.tier, module.quality});
}

void Install(Session& session) {
    Hangar& hangar = session.State<Hangar>();
    Shelf& shelf = session.State<Shelf>();
    session.On<SendByteByteByte>(Code::requestModulesInventory, [&](auto& request) {
        // The request has the slot before the category, the reverse of Shelf's order. A new
        // request always starts at page 1.
        shelf = {request.myByte3, request.myByte2, 1};
        SendShelf(session);
    });
    session.On<SendByteByteShort>(Code::goToModulesPage, [&](auto& request) {
        shelf.category = request.myByte2;
        shelf.page = request.myShort;
        SendShelf(session);
    });
    session.On<SendByteInt>(Code::requestModuleStats, [&](auto& request) {
        if (const HangarModule* module = hangar.Module(request.myInt))
            SendStats(session, *module);
    });
    session.On<EquipModulePacket>([&](const EquipModulePacket& request) {
        // Whatever sits in the slot is taken out first, both for a removal and to make room. After
        // the fitting below, this loop would take out the new module too.
        for (HangarModule& module : hangar.modules)
            if (module.ship == request.shipPrimaryKey && module.slot == request.moduleSlotID)
                module.ship = 0;
        if (HangarModule* module = hangar.Module(request.modulePrimaryKey); module && !request.removeModule) {
            module->ship = request.shipPrimaryKey;
            module->slot = request.moduleSlotID;
        }
        SendShipStats(session, request.shipPrimaryKey);
    });
    session.On<SendByteInt>(Code::removeAllModules, [&](auto& request) {
        // Only the ship is cleared; a module's old slot number stays, and has no effect while its
        // ship is 0.
        for (HangarModule& module : hangar.modules)
            if (module.ship == request.myInt)
                module.ship = 0;
        SendShipStats(session, request.myInt);
    });
    session.On<SendByteInt>(Code::demolishModule, [&](auto& request) {
        std::erase_if(hangar.modules, [&](const HangarModule& module) { return module.key == request.myInt; });
        SendShelf(session);
    });
    session.On<SendByteInt>(Code::skipModuleBuildTime, [&](auto& request) {
        if (HangarModule* module = hangar.Module(request.myInt)) {
            module->secondsRemaining = 0;
            session.Send(SendByte{27});
            SendShelf(session);
        }
    });
    session.On<SendByteInt>(Code::upgradeModule, [&](auto& request) {
        // Tier 4 is the highest: a module at 3 goes to 4, and a further request gets no reply,
        // like one for an unknown key.
        if (HangarModule* module = hangar.Module(request.myInt); module && module->tier < 4) {
            ++module->tier;
            session.Send(SendByte{28});
            SendStats(session, *module);
        }
    });
    session.On<SendByteInt>(Code::upgradeModuleQuality, [&](auto& request) {
        if (HangarModule* module = hangar.Module(request.myInt); module && module->quality < 4) {
            ++module->quality;
            session.Send(SendByte{28});
            SendStats(session, *module);
            session.Send(ModuleGained{module->id, module->tier, module->quality});
        }
    });
}

const Feature modules(Install);

} // namespace
} // namespace standin
