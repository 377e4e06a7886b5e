/*
 * Lists the corporation's stock in three tabs and handles the way into and out of that screen. The
 * constructor builds a fixed set of rows and records each by resource ID, so that later updates
 * only rewrite amounts. Opening and closing each tell the server, and closing leads to the planet
 * list, the hub or the main view depending on two flags: one kept here, one in the menu.
 */
#include "screens/economy/storage.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/materials.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "requests/storage.h"
#include "screens/economy/buy_sell.h"
#include "screens/economy/corp_hub.h"
#include "screens/economy/menu_text.h"
#include "screens/economy/production_limits.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/framework/screen_id.h"
#include "screens/military/ship_preview.h"
#include "screens/progression/planets_owned.h"

namespace Tessaryne {

using namespace Materials;

StorageScreen::StorageScreen(MenuText& menuText) : Screen("StorageScreen") {
    // The tabs mostly follow the order of the IDs. The two resources skipped here are shown
    // elsewhere: SlugSlime just before Stimulant among the consumables, AlienArtifact under
    // miscellaneous.
    for (quint8 id = IronOre; id <= RhodiumBar; ++id)
        if (id != SlugSlime && id != AlienArtifact)
            AddRow(industryStorage, id);
    for (quint8 id = Fruit; id <= ExoticFurniture; ++id) {
        if (id == Stimulant)
            AddRow(citizenStorage, SlugSlime);
        AddRow(citizenStorage, id);
    }
    for (const Id id :
         {ResearchPoints, AlienArtifact, PlanetBuster, GravityGenerator, WeaponComponent, SupportComponent})
        AddRow(miscStorage, id);
    creditsIcon.SetSprite(Sprites::GetResourceIcon(Credits));
    // From here on the money bar writes the credits and their latest change into this label, which
    // must therefore outlive those updates.
    menuText.creditsPlusEarnedTextArray.push_back(&creditsText);
    storageBar.SetFill(0);
    // Reads the corporation's record, so that must exist before this screen is constructed.
    UpdateMaterialText();
    ShowTab();
}

// The map keeps the row's address, which relies on rows staying where they are as more are added.
// An ID added twice would leave its first row without updates.
void StorageScreen::AddRow(ui::List<Row>& list, quint8 resourceID) {
    Row& row = list.Add();
    row.setObjectName(Materials::Name(resourceID));
    row.name.SetText(Materials::Name(resourceID));
    row.icon.SetSprite(Sprites::GetResourceIcon(resourceID));
    row.open.action = [resourceID] { Menu::instance->buySell.BuyResourceButton(resourceID); };
    rows_[resourceID] = &row;
}

void StorageScreen::OpenResourcesScreen(bool returnsToMainScreen) {
    Menu& menu = *Menu::instance;
    GameVariables.actionDelay = true;
    // While the camera glides the screen does not open, the server is not told and no visit is
    // recorded.
    if (!menu.camera.doneLerping)
        return;
    menu.AddPreviousScreenViewed(ScreenID::Storage);
    storageReturnsToMainScreen_ = returnsToMainScreen;
    // Only the building information screen of an owned planet's entry sends the storage back to that list, and it
    // says so after this; a flag left from a building closed some other way must not.
    menu.returnToPlanetsOwnedScreen = false;
    menu.mainView.Hide();
    PacketHandling::StorageScreenOpen();
    menu.TempHideChat();
    menu.navTabs.CloseAllOtherNavTabScreens();
    Show();
    menu.navTabs.SetNavTabHighlighted(NavTab::Storage);
    // Also scrolls the lists back to the top for the new visit.
    ShowTab();
    menu.corpHub.CloseShipDeckScreen();
    menu.shipPreview.ExitSpaceshipPreview();
    menu.MenuOpen(true, false, false, false);
    menu.HandleHidePlanets();
}

void StorageScreen::CloseResourcesScreen() {
    Menu& menu = *Menu::instance;
    PacketHandling::StorageScreenClosed();
    Hide();
    menu.navTabs.Hide();
    // Reads and clears the flag in one step, so the return to the planet list happens once. That
    // path skips the rest of the clean-up below, including bringing the planets and the chat back.
    if (std::exchange(menu.returnToPlanetsOwnedScreen, false))
        return menu.planetsOwned.OpenPlanetsOwnedList();
    menu.HandleUnhidePlanets();
    // The main view first: it stays when the hub cannot open while the camera glides.
    menu.MenuOpen(false, false, true, false);
    // The hub's own Storage button passes false on opening, so closing leads back to the hub.
    if (!storageReturnsToMainScreen_)
        menu.corpHub.OpenShipDeckScreen(true);
    menu.TempUnhideChat();
}

void StorageScreen::OpenLimits() {
    Menu::instance->productionLimits.OpenProductionLimitsScreen();
}

void StorageScreen::ShowTab() {
    int tab = 0;
    // The order must match the captions of the tabs. With tab 1 chosen, the comparisons 0, 1 and 2
    // show only citizenStorage.
    for (ui::ListBase* list : {&industryStorage, &citizenStorage, &miscStorage}) {
        list->SetShown(tab++ == tabs.Index());
        list->ScrollToTop();
    }
}

void StorageScreen::ShowSpace(const StorageSpacePacket& data) {
    // Exactly full counts as no room: 500 of 500 turns the text and the bar red.
    const bool room = data.used < data.max;
    storageLimitText.SetText("Storage Used: " +
                             (room ? Green : Red)(Format(data.used) + "/" + Format(data.max) + " m<sup>3</sup> (" +
                                                  Format(data.usedBazaar) + " in Bazaar)"));
    storageBar.SetFill(engine::Fraction(data.used, data.max));
    storageBar.SetColor(room ? CustomColors::greenHPBarColor : CustomColors::redHPBarColor);
}

// Resources without a row are ignored. Only the label changes, and the next UpdateMaterialText
// overwrites it from the record.
void StorageScreen::ShowAmount(quint8 resourceID, float count) {
    if (const auto row = rows_.find(resourceID); row != rows_.end())
        row->second->amount.SetText(Format(count, "#,##0.00"));
}

void StorageScreen::UpdateMaterialText() {
    for (const auto& [id, row] : rows_) {
        // Resources in this range of IDs are shown as whole numbers, the others with two decimals.
        const bool item = id >= PlanetBuster && id <= GravityGenerator;
        row->amount.SetText(Format(Corporation::instance->GetResourceCountByID(id), item ? "#,##0" : "#,##0.00"));
    }
}

} // namespace Tessaryne
