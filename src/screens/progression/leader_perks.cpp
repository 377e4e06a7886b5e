/*
 * Shows the perk tree of one leader and sends the player's orders to buy perks or reset the
 * points. Two fixed tables hold the texts and icons of the commander's and the representative's
 * perks, and both roles share one grid of tiles that is relabelled for each. ViewLeaderPerks opens
 * the screen and requests the leader's data; UpdatePerksScreen then ends the wait, sets the role
 * and goes through the tiles, levels first and descriptions second. Closing leads back to where
 * the player came from, as told by two flags noted at opening and the inventory's
 * viewingStellarRep.
 */
#include "screens/progression/leader_perks.h"

#include "catalogue/game_variables.h"
#include "catalogue/materials.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "requests/leaders.h"
#include "scene/audio/button_audio.h"
#include "screens/fleets/fleet_screen.h"
#include "screens/framework/confirmation.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/framework/screen_id.h"
#include "screens/progression/leaders.h"
#include "screens/progression/solar_system_stats.h"

namespace Tessaryne {
namespace {

using namespace Materials;
using Sprites::GetAbilityIcon;
using Sprites::GetBuildingIcon;
using Sprites::GetModuleIcon;
using Sprites::GetResourceIcon;
using Sprites::GetShipIcon;

// Both trees, the grid of tiles and the line of requirement labels share this width.
// SetRequirements counts on it being 13: it fills labels 0 to 11 in three groups of four and gives
// the last text to label 12.
constexpr int tilesPerRow = 13;

// A place in a tree without an entry is value-initialised, so its title is null and SetDesc hides
// the tile. That is how the commander's bottom row can list two perks while its array still has
// thirteen.
struct Perk {
    const char* title;
    const char* effect = nullptr;
    QString icon;
    /// Of its second and third pips: 3 shows them, 1 hides them, 0 leaves them as they are.
    int pips = 0;
};
using Tree = std::array<std::array<Perk, tilesPerRow>, 3>;

// clang-format off
const Tree& CommanderTree() {
    // Built on the first call and kept for the rest of the run, so callers may hold the reference.
    // An entry's row and place are the numbers that UpgradeClicked sends, and UpdatePerksScreen
    // matches levels by the same place, so moving an entry changes which perk a tile buys.
    // "Railgun Expert", for example, is row 1, place 8.
    static const Tree tree{{
        {{{"Fighter Expert", "+8% Armor, Hull and Shield for all Fighters", GetShipIcon(1), 3},
          {"Destroyer Expert", "+8% Armor, Hull and Shield for all Destroyers", GetShipIcon(4)},
          {"Frigate Expert", "+8% Armor, Hull and Shield for all Frigates", GetShipIcon(6)},
          {"Repair Ship Expert", "+8% Armor, Hull and Shield for all Repair Ships", GetShipIcon(9)},
          {"Civilian Ship Expert", "+8% Armor, Hull and Shield for Colony, Mining and Transports", GetShipIcon(100)},
          {"EMP Ship Expert", "+8% Armor, Hull and Shield for all EMP Ships", GetShipIcon(7)},
          {"Nuke Ship Expert", "+8% Armor, Hull and Shield for all Nuclear Ships", GetShipIcon(8)},
          {"Dreadnought Expert", "+8% Armor, Hull and Shield for all Dreadnoughts", GetShipIcon(15)},
          {"Shield Gen Expert", "+8% Armor, Hull and Shield for all Shield Generators", GetShipIcon(30)},
          {"Citadel Expert", "+8% Armor, Hull and Shield for all Citadels", GetShipIcon(99)},
          {"Uber Railgun Expert", "(Not Yet Implemented)", Sprites::notYetImplemented},
          {"Capital Ship Expert", "+8% Armor, Hull and Shield for all Capital Ships", GetShipIcon(31)},
          {"Master of Ships", "+4% Armor, Hull and Shield for all Ships", GetShipIcon(158), 3}}},
        {{{"Gattling Gun Expert", "+5% Damage Dealt by all Gattling Guns", GetModuleIcon(1), 3},
          {"Shield Engineer", "+8% Shield Gained from Shield Modules", GetModuleIcon(100)},
          {"Seeker Missile Expert", "+5% Damage Dealt by all Seeker Missiles", GetModuleIcon(3)},
          {"Master Welder", "+8% Armor Gained from Armor Plating Modules", GetModuleIcon(104)},
          {"Laser Expert", "+5% Damage Dealt by all Laser Cannons", GetModuleIcon(2)},
          {"Prism Gel Expert", "+2 Seconds to Prism Gel Duration", GetAbilityIcon(102)},
          {"Gun Master", "+5% Onslaught effectiveness", GetAbilityIcon(252)},
          {"Disruption Expert", "+10% Damage Dealt by all Disruption Cannons", GetModuleIcon(4)},
          {"Railgun Expert", "+5% Damage Dealt by all Railguns", GetModuleIcon(5)},
          {"EMP Expert", "+10% Damage and +20% Duration for EMPs", GetAbilityIcon(6)},
          {"Nuke Expert", "+5% Damage and +20% Duration for Nukes", GetAbilityIcon(7)},
          {"Remote Shield Expert", "+20% Remote Shield effectiveness", GetModuleIcon(100)},
          {"Master Mechanic", "+10% Repair effectiveness", GetAbilityIcon(101), 3}}},
        {{{"Defensive Repair", "Ships Repair to 1 HP when destroyed defending", GetAbilityIcon(101), 1},
          {"Dangerously Efficient", "+25 Energy for all ships", GetResourceIcon(AntiMatter)}}},
    }};
    return tree;
}

const Tree& RepresentativeTree() {
    // Where one tree hides the second and third pips with 1, the other has to say 3 at the same
    // place if it has a perk there, because a 0 would keep them hidden after a change of role. The
    // first tile of the bottom row is such a pair: 1 for "Defensive Repair", 3 for "Glassmaker".
    static const Tree tree{{
        {{{"Farm Expert", "+8% Fruit and Grain Produced", GetResourceIcon(Fruit), 3},
          {"Green Thumb", "+2 Standard of Living", Sprites::scenerySprite},
          {"Alcohol 'Expert'", "+8% Beer and Wine Produced", GetResourceIcon(Wine)},
          {"Baker", "+8% Bread Produced", GetResourceIcon(Bread)},
          {"Master Tailor", "+8% Habsuits Produced", GetResourceIcon(HabSuit)},
          {"Tight Quarters", "+4% Max Workers and Tourists\n-1 Standard of Living", GetBuildingIcon(1, 0)},
          {"Electrician", "+10% Electricity Produced", Sprites::electricitySprite},
          {"Tax Collector", "+3% Tourism Income\n-1 Standard of Living", GetResourceIcon(Credits)},
          {"Doctor", "+2 SoL from Medical Facility", GetBuildingIcon(9, 0)},
          {"Desert Specialist", "+10% Water Produced", GetBuildingIcon(4, 0)},
          {"Housing Admin", "+3% Max Workers and Tourists", GetBuildingIcon(1, 0)},
          {"Communicator", "+3% Hub Multiplier", GetBuildingIcon(13, 0)},
          {"Master of Efficiency", "Planet Efficiency +0.5%", GetBuildingIcon(11, 0), 1}}},
        {{{"Quarrymaster", "+10% Quartz and Concrete Produced", GetResourceIcon(Quartz), 3},
          {"Biologist", "+5% Biomass Produced", GetResourceIcon(Biomass)},
          {"Mining Administrator", "+3% Ore Mined", GetResourceIcon(GoldOre)},
          {"Master Smithy", "+3% Refinery Production", GetResourceIcon(GoldBar)},
          {"Leak Plugger", "+3% Hydrogen, Oxygen, Nitrogen and Helium3 Generated", GetBuildingIcon(114, 0)},
          {"Geologist", "+3% Diamond, Ruby, Sapphire, Emerald Production", GetResourceIcon(Diamond)},
          {"Hoarder", "+5% Storage Space\n-1 Standard of Living", GetBuildingIcon(100, 0)},
          {"Stimulant Expert", "+5% Slug Slime and Stimulant Production", GetResourceIcon(Stimulant)},
          {"Geographer", "Slot specialties refill 20% faster", Sprites::planetSprite},
          {"Hard Worker", "All Production +1%", GetResourceIcon(Sapphire)},
          {"Organizer", "+5% Storage Space", GetBuildingIcon(100, 0)},
          {"Energy Efficient", "-6% Electricity used by Buildings", Sprites::electricitySprite},
          {"Frugal Extractor", "Deplete resources on planet slots 25% slower", GetResourceIcon(Ruby), 1}}},
        {{{"Glassmaker", "+5% Glass Produced", GetResourceIcon(Glass), 3},
          {"Jeweler", "+5% Jewelry Produced", GetResourceIcon(Jewelery)},
          {"Metal Foam Expert", "+5% Metal Foam Produced", GetResourceIcon(MetalFoam)},
          {"3D Printing Expert", "+5% Oil, Meat, Nylon Fabric Produced", GetResourceIcon(NylonFabric)},
          {"Chemist", "+5% Plastic Produced", GetResourceIcon(Plastic)},
          {"Nanotube Expert", "+3% Nanotubes Produced", GetResourceIcon(Nanotubes)},
          {"Solar Engineer", "+5% Solar Panels Produced", GetResourceIcon(SolarPanel)},
          {"Hardware Engineer", "+5% Computer Chips Produced", GetResourceIcon(ComputerChip)},
          {"Handheld Engineer", "+5% Handhelds Produced", GetResourceIcon(Handheld)},
          {"Roboticist", "+5% Androids Produced", GetResourceIcon(Android)},
          {"Physicist", "+5% Antimatter Produced", GetResourceIcon(AntiMatter)},
          {"Super Alloy Expert", "+5% Super Alloy Produced", GetResourceIcon(SuperAlloy)},
          {"King of the Nerds", "+5% Research Points Produced", GetBuildingIcon(12, 0), 3}}},
    }};
    return tree;
}
// clang-format on

} // namespace

// Counts through the three pips and finishes those whose index is below the level: level 2 gives
// finished, finished, unfinished. Each pip gets a sprite either way, so a lower level than before
// also clears the pips above it.
void LeaderUpgrade::HandlePerkLevel(qint16 perkLevel) {
    if (perkLevel < 0 || perkLevel > 3)
        return;
    int pip = 0;
    for (ui::Image* image : {&perk1Image, &perk2Image, &perk3Image})
        image->SetSprite(pip++ < perkLevel ? Sprites::finishedUpgradeSprite : Sprites::unfinishedUpgradeSprite);
}

// Relabels the tile from the tree entry at its row and place. Which pips are finished is left to
// HandlePerkLevel; this method decides only whether the second and third are visible.
void LeaderUpgrade::SetDesc(bool commanderMode) {
    const Tree& tree = commanderMode ? CommanderTree() : RepresentativeTree();
    // The position is checked here because operator[] of std::array does no check of its own. A
    // tile outside the tree keeps its text and visibility.
    if (perkColumn >= tree.size() || perkID >= tilesPerRow)
        return;
    const Perk& perk = tree[perkColumn][perkID];
    // The tile may have been hidden for the other role, so it is shown again before the title is
    // tested. Place 5 of the bottom row is empty for a commander and has to come back as "Nanotube
    // Expert" for a representative.
    Show();
    if (!perk.title)
        return Hide();
    iconImage.SetSprite(perk.icon);
    // The title is compared as a whole, so a change to its text in the commander's tree has to be
    // made here too, or the tile goes back to size 90.
    const QString size = QString(perk.title) == "Seeker Missile Expert" ? "85" : "90";
    descText.SetText("<color=#F2D318><size=" + size + ">" + perk.title + "</size></color>\n" + perk.effect);
    if (perk.pips != 0) {
        perk2Image.SetShown(perk.pips == 3);
        perk3Image.SetShown(perk.pips == 3);
    }
}

// Sends the perk's row and place and leaves the pips as they are; they change when
// UpdatePerksScreen is given new levels.
void LeaderUpgrade::UpgradeClicked() const {
    ButtonAudio::PlayActionPerformedSound();
    PacketHandling::BuyLeaderPerk(perkColumn, perkID);
}

// Builds the whole grid once: three rows of thirteen tiles, then thirteen requirement labels. The
// tiles get their position and unfinished pips here but no text, which waits until
// UpdatePerksScreen knows the role.
LeaderPerksScreen::LeaderPerksScreen() : Screen("LeaderPerks") {
    for (quint8 column = 0; column < 3; ++column) {
        PerkRow& row = rows.Add();
        for (quint8 id = 0; id < tilesPerRow; ++id) {
            LeaderUpgrade& tile = row.tiles.Add();
            // SetDesc and UpgradeClicked find the perk by these two numbers. With their defaults
            // of 0, a tile would stand for the first perk of the top row.
            tile.perkColumn = column;
            tile.perkID = id;
            tile.HandlePerkLevel(0);
        }
    }
    for (int i = 0; i < tilesPerRow; ++i)
        perkTreeLevelReqTextArray.Add();
    close.wayOut = true;
    Await();
    // The button is declared with a null action and gets its real one here. The reset request is
    // handed to the confirmation screen as a callback, so the click itself sends nothing.
    resetPoints.action = [] {
        Menu::instance->confirmation.OpenConfirmationScreen(Confirm::ResetPoints, PacketHandling::ResetLeaderPoints);
    };
    // Has to come after the labels are added, because SetRequirements writes to labels 0 to 12 by
    // index. The commander's role is just a starting state; UpdatePerksScreen sets the role again
    // with the leader's data.
    EnableFleetCommPerksMode();
}

// Opens the screen, notes where the player came from and requests the leader's data. An inventory
// that was open is to return on closing; without one, viewingStellarRep tells the solar system's
// panel from the fleet screen.
void LeaderPerksScreen::ViewLeaderPerks(qint32 primaryKey) {
    Menu& menu = *Menu::instance;
    menu.AddPreviousScreenViewed(ScreenID::LeaderPerks);
    lastViewedLeaderID = primaryKey;
    // The inventory waits underneath, out of sight.
    inventoryWaiting_ = menu.leaderInventory.Shown();
    // With no inventory on screen and commanders as the kind in view, the visit counts as coming
    // from a fleet. Shown had to be read before the Hide calls below, since it would be false
    // after them.
    if (!menu.leaderInventory.viewingStellarRep && !inventoryWaiting_)
        perkScreenEnteredFromFleetScreen = true;
    menu.fleetScreen.Hide();
    menu.leaderInventory.Hide();
    Show();
    menu.solarSystemStats.Hide();
    menu.navTabs.Hide();
    Await();
    PacketHandling::ViewLeaderPerks(primaryKey);
    menu.MenuOpen(true, false, true, false);
}

// Goes back one step: to the fleet screen, else to the waiting inventory, else to the solar
// system's panel if representatives were in view. If none of these applies, the screen hides and
// just the menu state is set.
void LeaderPerksScreen::CloseLeaderPerksScreen() {
    Menu& menu = *Menu::instance;
    Hide();
    // std::exchange reads the flag and clears it in one step. The clearing is needed because
    // ViewLeaderPerks sets this flag to true but does not set it back to false, so an old visit
    // would decide where the next one returns.
    if (std::exchange(perkScreenEnteredFromFleetScreen, false)) {
        menu.fleetScreen.Show();
        // This request carries the id of the fleet in view, not that of the leader.
        PacketHandling::CloseCommanderPerks(GameVariables.viewingFleetID);
    } else if (std::exchange(inventoryWaiting_, false)) {
        menu.leaderInventory.Show();
    } else if (menu.leaderInventory.viewingStellarRep) {
        menu.solarSystemStats.Show();
        PacketHandling::RequestStellarRep();
    }
    menu.MenuOpen(true, false, true, false);
}

// Fills the screen for one leader. Each row takes its heading from names and its levels from
// levels at the same index, so both arrays have to keep the order top, middle, bottom.
void LeaderPerksScreen::UpdatePerksScreen(bool commanderMode, quint8 level, quint8 unspent,
                                          const std::vector<qint16>& topPerksArray,
                                          const std::vector<qint16>& middlePerksArray,
                                          const std::vector<qint16>& bottomPerksArray) {
    Arrived();
    commanderMode ? EnableFleetCommPerksMode() : EnableStellarRepPerksMode();
    perkScreenTitleText.SetText(commanderMode ? "Fleet Commander" : "Stellar Representative");
    const std::array<const char*, 3> names = commanderMode ? std::array{"Ship Knowledge", "Offensive", "Defensive"}
                                                           : std::array{"Civil", "Production", "Engineering"};
    perkScreenLevelText.SetText(Format(level));
    perkScreenUnspentText.SetText(Format(unspent));
    // Holds pointers, so the lists are not copied; the caller's vectors stay alive for the whole
    // call.
    const std::array levels{&topPerksArray, &middlePerksArray, &bottomPerksArray};
    for (int column = 0; column < rows.Size(); ++column) {
        PerkRow& row = *rows.At(column);
        row.nameText.SetText(names[size_t(column)]);
        const std::vector<qint16>& perks = *levels[size_t(column)];
        for (int i = 0; i < row.tiles.Size(); ++i) {
            LeaderUpgrade& tile = *row.tiles.At(i);
            if (size_t(i) < perks.size())
                tile.HandlePerkLevel(perks[size_t(i)]);
            // Runs for tiles without a level too, since the role may have changed. A commander's
            // bottom list of two levels sets tiles 0 and 1, and the eleven after them are hidden
            // here.
            tile.SetDesc(commanderMode);
        }
    }
}

// The two modes swap one explanation for the other, so each has to hide the other's label as well
// as show its own. The commander has two requirement branches, and null stands in the place of the
// third.
void LeaderPerksScreen::EnableFleetCommPerksMode() {
    leaderPerksRepOnly.Hide();
    leaderPerksCommOnly.Show();
    SetRequirements({"Military", "Research", nullptr}, "Spend 5 point to Unlock");
}

void LeaderPerksScreen::EnableStellarRepPerksMode() {
    leaderPerksRepOnly.Show();
    leaderPerksCommOnly.Hide();
    SetRequirements({"Wealth", "Economy", "Research"}, "Spend 1 point to advance");
}

// Writes the requirement labels from three branch names, four labels to each. i / 4 picks the
// branch and i % 4 the step: for a representative, label 6 takes branch 1 and level 10 * (2 + 1),
// which reads "Economy", "Level 30", "Required". A null branch skips its four labels.
void LeaderPerksScreen::SetRequirements(const std::array<const char*, 3>& branches, const QString& lastTile) {
    for (int i = 0; i < 12; ++i)
        if (const char* branch = branches[size_t(i / 4)])
            perkTreeLevelReqTextArray.At(i)->text.SetText(QString(branch) + "\nLevel " + Format(10 * (i % 4 + 1)) +
                                                          "\nRequired");
    // The thirteenth label belongs to no branch, so its text is passed in whole.
    perkTreeLevelReqTextArray.At(12)->text.SetText(lastTile);
}

} // namespace Tessaryne
