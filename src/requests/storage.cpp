/*
 * Takes in stock, storage space and income figures and refreshes the screens that show them.
 * HandleMaterial handles one resource and HandleMaterialsPacket a full set; both write to
 * `Corporation::instance` first and redraw afterwards. Income goes straight to a panel and is not
 * stored here.
 */
#include "requests/storage.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/materials.h"
#include "requests/modules.h"
#include "screens/buildings/building_stats.h"
#include "screens/economy/buy_sell.h"
#include "screens/economy/corp_stats.h"
#include "screens/economy/menu_text.h"
#include "screens/economy/storage.h"
#include "screens/framework/cost_line.h"
#include "screens/framework/menu.h"
#include "screens/planet/planet_screen.h"
#include "screens/progression/planet_creation.h"
#include "screens/starmap/special_orders.h"

namespace Tessaryne::PacketHandling {

void HandleStorageSpacePacket(const StorageSpacePacket& data) {
    Corporation::instance->storageUsed = float(data.used);
    Corporation::instance->storageMax = float(data.max);
    Menu::instance->storage.ShowSpace(data);
}

void HandleIncomeMaterialsPacket(const IncomeMaterialsPacket& data) {
    Menu& menu = *Menu::instance;
    (data.global ? menu.corpStats.income : menu.planetScreen.income).Fill(data);
    // A planet's packet leaves the budget text alone, so looking at a planet cannot replace the
    // global figure.
    if (data.global)
        menu.menuText.UpdateMilitaryBudget(data.militaryBudget * incomeFactor);
}

void HandleMaterial(const MaterialPacket& data) {
    if (!Corporation::HasStock(data.resourceID))
        return;
    Menu& menu = *Menu::instance;
    // Stored before the refreshes, because several of them are given no count and could otherwise
    // show the old one.
    Corporation::instance->SetStock(data.resourceID, data.count);
    menu.storage.ShowAmount(data.resourceID, data.count);
    if (data.resourceID == Materials::GravityGenerator)
        menu.planetCreation.ShowGravityGenerators(data.count);
    // The module upgrade panel counts the components of the kind that it shows.
    if (data.resourceID == Materials::WeaponComponent || data.resourceID == Materials::SupportComponent)
        HandleModuleQualityUpgrade();
    menu.buySell.ShowStoredAmount();
    menu.specialOrdersScreen.ShowStocks();
    menu.menuText.UpdateTrackerText(data.resourceID, data.count, true);
}

void HandleMaterialsPacket(const MaterialsPacket& data) {
    // Amounts are matched to resources by position. An entry without stock is skipped but still
    // uses up its index, so if entry 2 is skipped, `amounts[3]` still belongs to entry 3.
    for (size_t i = 0; i < materialsWireOrder.size(); ++i) {
        if (const quint8 id = materialsWireOrder[i]; Corporation::HasStock(id)) {
            Corporation::instance->SetStock(id, data.amounts[i]);
            // The previous amount is set along with the stock, so the two are equal after a full
            // packet.
            GameVariables.previousStoredResourceAmountDict[id] = data.amounts[i];
        }
    }
    Menu& menu = *Menu::instance;
    // A hidden storage catches up when it is next shown.
    if (menu.storage.Visible())
        menu.storage.UpdateMaterialText();
    menu.buySell.ShowStoredAmount();
    menu.specialOrdersScreen.ShowStocks();
    menu.planetCreation.ShowGravityGenerators(Corporation::instance->GetResourceCountByID(Materials::GravityGenerator));
    menu.buildingStats.Refresh();
    RequirementCheck::UpdateAll();
    HandleModuleQualityUpgrade();
}

} // namespace Tessaryne::PacketHandling
