/*
 * Runs the production screen: four ship lists and two module lists, of which one shows at a time,
 * with the emblem screen and the ship statistics panel beside it. The rows are built once from the
 * catalogue in the constructor; opening the screen requests fresh data and works out the level
 * locks again. Build orders for ships from a row or from the panel meet in
 * ProductionScreen::BuildShip, while module cards send their own. Which ship list is current is
 * not stored but read from its visibility.
 */
#include "screens/military/production.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/module_types.h"
#include "catalogue/ship_types.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "engine/core/log.h"
#include "requests/production.h"
#include "scene/audio/button_audio.h"
#include "screens/economy/corp_hub.h"
#include "screens/framework/ability_guide.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/framework/screen_id.h"
#include "screens/military/ship_preview.h"

namespace Tessaryne {
namespace {

// The order in which the arrows step through the lists. They take a position in shipLists and look
// it up here, so this order has to agree with IndexOf.
constexpr std::array<ShipSection, 4> sections{ShipSection::Standard, ShipSection::Elite, ShipSection::AlienStandard,
                                              ShipSection::AlienElite};

// The sections count from 1 and the lists from 0.
size_t IndexOf(ShipSection section) {
    return size_t(section) - 1;
}

/// What each list is called on the title and on the type label.
std::pair<QString, QString> Names(ShipSection section) {
    const bool alien = section == ShipSection::AlienStandard || section == ShipSection::AlienElite;
    const bool elite = section == ShipSection::Elite || section == ShipSection::AlienElite;
    return {alien ? "Alien Ships" : "Human Ships", elite ? "Elite Ships" : "Standard Ships"};
}

Menu& TheMenu() {
    return *Menu::instance;
}

} // namespace

void ShipProductionRow::Fill(quint8 type) {
    shipID = type;
    icon.SetSprite(Sprites::GetShipIcon(type));
    shipTypeText.SetText(GetShipNameFromByte(type, true));
    // A type without statistics gets a default ShipStatistics, so the row is still filled.
    const ShipStatistics figures = GetShipStatistics(type).value_or(ShipStatistics{});
    combatPowerText.SetText("Combat Power: " + Red(Format(figures.combatPower, "#,##0")));
    weaponSlotsText.SetText("Weapon Slots: " + Red(Format(figures.weaponSlots)));
    supportSlotsText.SetText("Support Slots: " + Green(Format(figures.supportSlots)));
    upkeepText.SetText("Military Budget: " + Yellow(Format(figures.upkeep)));
    defenseText.SetText("Defense: " + Colored(CustomColors::orangeColorString, Format(figures.defense) + "%"));
    shieldText.SetText("Shield: " + Format(figures.shield, "#,##0"));
    armorText.SetText("Armor: " + Format(figures.armor, "#,##0"));
    hullText.SetText("HP: " + Format(figures.hull, "#,##0"));
    costs.SetCosts(ShipBuildCosts(type));
    const quint8 level = Lookup(shipsUnlockLevelDict, type);
    lockText.SetText("Unlocked at level " + Format(level));
    // Both locks start hidden. UpdateShipProductionLocks sets this one each time the screen opens,
    // and SetCampaignLock sets the other.
    lock.Hide();
    campaignLock.Hide();
}

void ShipProductionRow::BuildShip() const {
    ButtonAudio::PlayButtonClickSound();
    TheMenu().production.BuildShip(shipID);
}

void ShipProductionRow::ViewShip() const {
    ButtonAudio::PlayButtonClickSound();
    // Cleared before the preview starts, so that PreviewSpaceship does not find the id left by an
    // earlier one.
    TheMenu().shipPreview.lastShipHologramID = 0;
    TheMenu().shipPreview.PreviewSpaceship(shipID, true);
}

void ModuleProductionRow::Fill(quint8 id) {
    moduleID = id;
    icon.SetSprite(Sprites::GetModuleIcon(id));
    nameText.SetText(GetModuleNameFromID(id));
    descText.SetText(GetModuleDescFromID(id, 1, 0));
    upkeepText.SetText("Military Budget: " + Yellow(Format(GetModuleUpkeepFromID(id))));
    // A module without a price, as every emblem is, cannot be ordered: its card only describes it.
    const Price price = ModuleBuildCosts(id);
    costs.SetCosts(price);
    costs.SetShown(!price.empty());
    build.SetShown(!price.empty());
}

// When BeginAction refuses, the order is dropped without a sound or a request.
void ModuleProductionRow::BuildModule() const {
    if (!GameVariables.BeginAction())
        return;
    ButtonAudio::PlayButtonClickSound();
    PacketHandling::BuildModule(moduleID);
}

// Both ways of building read shipID at the click. GetShipStatsFromShipList puts it here together
// with the texts, so the button orders the ship that the panel describes.
ProductionStatsPanel::ProductionStatsPanel()
    : Screen("ProductionStats"), build(this, "build", [this] { Menu::instance->production.BuildShip(shipID); }),
      back(this, "back", [] { Menu::instance->production.CloseProductionStats(); }) {}

// Emblems have the module ids 150 to 159. Ids without a name are skipped, so the list has no blank
// cards.
HologramScreen::HologramScreen() : Screen("HologramScreen") {
    for (int id = 150; id < 160; ++id)
        if (!GetModuleNameFromID(quint8(id)).isEmpty())
            emblems.Add().Fill(quint8(id));
}

// Takes the place of the production screen, which is hidden and not closed, so that
// CloseHologramScreen can show it again as it was.
void HologramScreen::OpenHologramScreen() {
    Menu& menu = TheMenu();
    menu.AddPreviousScreenViewed(ScreenID::Hologram);
    menu.production.Hide();
    Show();
    menu.navTabs.Hide();
}

void HologramScreen::CloseHologramScreen() {
    TheMenu().production.Show();
    Hide();
    TheMenu().navTabs.Show();
}

// Builds every row up front. Priced modules are split by id, 1 to 99 into the weapon list and 100
// to 149 into the support list, so 99 is a weapon and 100 a support module. The emblems from 150
// on belong to HologramScreen.
ProductionScreen::ProductionScreen()
    : Screen("Production"), holograms(this, "holograms", [] { Menu::instance->hologramScreen.OpenHologramScreen(); }),
      abilities(this, "abilities", [] { Menu::instance->abilityGuideScreen.OpenAbilityGuide(); }) {
    // The first pass only makes the rows and the second fills them. The catalogue need not come in
    // row order, and At(row) can find a row only once the list is long enough: a ship with row 5
    // may come before the one with row 0.
    for (const auto& [type, entry] : ShipModels())
        if (entry.place.listed)
            shipLists[IndexOf(entry.place.section)].Add();
    for (const auto& [type, entry] : ShipModels())
        if (entry.place.listed)
            shipLists[IndexOf(entry.place.section)].At(entry.place.row)->Fill(type);
    // Only modules with a price can be ordered; the others come from battles and rewards.
    for (int id = 1; id < 150; ++id)
        if (!ModuleBuildCosts(quint8(id)).empty())
            (id < 100 ? weaponModules : supportModules).Add().Fill(quint8(id));
    weaponModules.Hide();
    supportModules.Hide();
    moduleBuildCountText.Hide();
    ShowTab(shipsTab);
    ShowShipList(ShipSection::Standard);
}

void ProductionScreen::OpenProductionScreen() {
    Menu& menu = TheMenu();
    // While the camera is still moving, the call does nothing at all. The test stands first so
    // that no history entry, request or hidden chat is left behind.
    if (!menu.camera.doneLerping)
        return;
    menu.AddPreviousScreenViewed(ScreenID::Production);
    menu.returnToPlanetsOwnedScreen = false;
    PacketHandling::RequestProductionScreenData();
    menu.TempHideChat();
    menu.navTabs.CloseAllOtherNavTabScreens();
    // The corporation may have gained a level since the last opening, so the locks are worked out
    // before the screen shows.
    UpdateShipProductionLocks();
    Show();
    menu.navTabs.SetNavTabHighlighted(NavTab::Production);
    menu.corpHub.CloseShipDeckScreen();
    menu.shipPreview.ExitSpaceshipPreview();
    menu.MenuOpen(true, false, false, false);
    menu.HandleHidePlanets();
}

void ProductionScreen::CloseProductionScreen() {
    Menu& menu = TheMenu();
    menu.TempUnhideChat();
    menu.HandleUnhidePlanets();
    menu.corpHub.OpenShipDeckScreen(true);
    Hide();
    menu.navTabs.Hide();
}

// Goes back from a ship's preview to the production screen, where CloseProductionScreen leaves for
// the corporation hub. It requests no data and does not work out the locks again.
void ProductionScreen::CloseProductionStats() {
    Menu& menu = TheMenu();
    menu.shipPreview.ExitSpaceshipPreview();
    menu.MenuOpen(true, false, false, false);
    menu.HandleHidePlanets();
    Show();
    menu.navTabs.Show();
}

// Marks exactly one tab by comparing addresses. It does not touch the lists, which the callers
// switch themselves.
void ProductionScreen::ShowTab(ui::Button& tab) {
    for (ui::Button* each : {&shipsTab, &weaponTab, &supportTab})
        each->SetSelected(each == &tab);
}

void ProductionScreen::ToggleShips() {
    shipTypeLabel.Show();
    shipBuildCountText.Show();
    moduleBuildCountText.Hide();
    ButtonAudio::PlayChangeTabSound();
    weaponModules.Hide();
    supportModules.Hide();
    ShowTab(shipsTab);
    ShowShipList(ShipSection::Standard);
    // Has to follow ShowShipList, which sets the title to "Human Ships". The arrows keep the title
    // that ShowShipList sets.
    title.SetText("Ships");
}

void ProductionScreen::ToggleWeaponModules() {
    shipTypeLabel.Hide();
    shipBuildCountText.Hide();
    moduleBuildCountText.Show();
    ButtonAudio::PlayChangeTabSound();
    title.SetText("Weapon Modules");
    supportModules.Hide();
    // With every ship list hidden, ShownShipList returns null, and the arrows do nothing while
    // modules are on view.
    for (auto& list : shipLists)
        list.Hide();
    ShowTab(weaponTab);
    weaponModules.ScrollToTop();
    weaponModules.Show();
}

void ProductionScreen::ToggleSupportModules() {
    shipTypeLabel.Hide();
    shipBuildCountText.Hide();
    moduleBuildCountText.Show();
    ButtonAudio::PlayChangeTabSound();
    title.SetText("Support Modules");
    weaponModules.Hide();
    for (auto& list : shipLists)
        list.Hide();
    ShowTab(supportTab);
    supportModules.ScrollToTop();
    supportModules.Show();
}

// The pointer leads into shipLists itself, so the arrows can subtract data() from it to get the
// position of the list.
ui::List<ShipProductionRow>* ProductionScreen::ShownShipList() {
    for (auto& list : shipLists)
        if (list.Shown())
            return &list;
    return nullptr;
}

// Hides all four lists before showing one, which keeps the answer of ShownShipList unambiguous.
// The list opens at its top, not where the player left it.
void ProductionScreen::ShowShipList(ShipSection section) {
    for (auto& list : shipLists)
        list.Hide();
    const auto [titleText, typeText] = Names(section);
    title.SetText(titleText);
    shipTypeLabel.SetText(typeText);
    shipLists[IndexOf(section)].ScrollToTop();
    shipLists[IndexOf(section)].Show();
}

void ProductionScreen::RightArrowShipType() {
    const auto* shown = ShownShipList();
    if (!shown)
        return;
    // Wraps from the last list to the first: position 3 gives (3 + 1) % 4 = 0.
    ShowShipList(sections[(size_t(shown - shipLists.data()) + 1) % sections.size()]);
}

void ProductionScreen::LeftArrowShipType() {
    const auto* shown = ShownShipList();
    if (!shown)
        return;
    // The size is added before 1 is taken off because size_t cannot go below zero: position 0
    // gives (0 + 4 - 1) % 4 = 3, the last list.
    ShowShipList(sections[(size_t(shown - shipLists.data()) + sections.size() - 1) % sections.size()]);
}

void ProductionScreen::UpdateShipProductionLocks() {
    // Without a corporation the level counts as 0, which locks every ship with an unlock level
    // above 0. The comparison is strict, so a ship of level 5 is open at level 5.
    const quint16 level = Corporation::instance ? Corporation::instance->corpLevel : 0;
    for (auto& list : shipLists)
        for (ShipProductionRow& row : list.Rows())
            row.lock.SetShown(level < Lookup(shipsUnlockLevelDict, row.shipID));
}

// A ship that is not listed, or whose row does not exist, is ignored. This lock is separate from
// the level lock, and either can show without the other.
void ProductionScreen::SetCampaignLock(quint8 shipID, bool locked) {
    const ProductionPlace place = GetProductionPlace(shipID);
    if (ShipProductionRow* row = place.listed ? shipLists[IndexOf(place.section)].At(place.row) : nullptr)
        row->campaignLock.SetShown(locked);
}

void ProductionScreen::GetShipStatsFromShipList(quint8 shipID) {
    const ProductionPlace place = GetProductionPlace(shipID);
    if (!place.listed)
        engine::Log("GetShipStatsFromShipList shipID missing: " + QString::number(shipID));
    const ShipProductionRow* row = shipLists[IndexOf(place.section)].At(place.row);
    if (!row)
        return;
    // The panel copies the finished texts of the row, colours included, so the two cannot
    // disagree. The modifiers are not on the row and are looked up by ship id.
    ProductionStatsPanel& panel = TheMenu().productionStats;
    panel.shipID = shipID;
    panel.shipTypeText.SetText(row->shipTypeText.Text());
    panel.combatPowerText.SetText(row->combatPowerText.Text());
    panel.upkeepText.SetText(row->upkeepText.Text());
    panel.shieldText.SetText(row->shieldText.Text());
    panel.armorText.SetText(row->armorText.Text());
    panel.hullText.SetText(row->hullText.Text());
    panel.defenseText.SetText(row->defenseText.Text());
    panel.weaponSlotsText.SetText(row->weaponSlotsText.Text());
    panel.supportSlotsText.SetText(row->supportSlotsText.Text());
    panel.modifierText.SetText(GetModifierTextByShipID(shipID));
    panel.modifier2Text.SetText(GetModifier2TextByShipID(shipID));
}

// Drops the order when BeginAction refuses. The row plays its click before calling this, so there
// the sound is heard either way.
void ProductionScreen::BuildShip(quint8 shipID) {
    if (!GameVariables.BeginAction())
        return;
    PacketHandling::BuildShip(shipID);
}

} // namespace Tessaryne
