/*
 * Builds a row for each research line and keeps it up to date. The constructor walks the catalogue
 * in three id ranges, civilian from 0, ships from 100 and land units from 150, and LineEntry
 * relies on that layout to find a row by its id. HandleUpdatePacket turns the figures for one line
 * into its texts and costs. The upgrade button sends only the line's id, and a fourth list holds
 * the one-time economy research.
 */
#include "screens/progression/research_screen.h"

#include "catalogue/materials.h"
#include "catalogue/research_lines.h"
#include "catalogue/server_values.h"
#include "catalogue/sprites.h"
#include "catalogue/table.h"
#include "catalogue/text.h"
#include "core/messages/research.h"
#include "requests/research.h"
#include "scene/audio/button_audio.h"
#include "screens/economy/corp_hub.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"
#include "screens/guide/guide.h"

namespace Tessaryne {
namespace {

/// What each line's row shows: a building of the line, the ship class or the land unit.
QString LinePicture(quint8 id) {
    static const Table<quint8> buildings{{1, 1},    {2, 100},  {3, 101},  {4, 112},  {5, 103},  {6, 114},  {7, 116},
                                         {8, 117},  {9, 118},  {10, 105}, {11, 106}, {12, 107}, {13, 111}, {14, 17},
                                         {15, 19},  {16, 240}, {17, 50},  {18, 49},  {19, 11},  {20, 51},  {21, 2},
                                         {22, 15},  {23, 5},   {24, 6},   {25, 10},  {26, 110}, {27, 108}, {28, 200},
                                         {29, 201}, {30, 7},   {31, 8},   {32, 224}};
    static const Table<quint8> ships{{100, 100}, {101, 1},  {102, 9},   {103, 4},  {104, 7},   {105, 8}, {106, 10},
                                     {107, 6},   {108, 15}, {109, 101}, {110, 99}, {111, 102}, {112, 31}};
    if (id >= 150)
        return Sprites::GetLandUnitSprite(quint8(id - 149));
    if (id >= 100)
        return Sprites::GetShipIcon(Lookup(ships, id));
    return id == 0 ? Sprites::planetSprite : Sprites::GetBuildingIcon(Lookup(buildings, id), 0);
}

} // namespace

void ResearchEntry::HandleUpdatePacket(quint8 tier, const QString& unlockedName, qint16 currentCount,
                                       qint16 currentCount2, qint32 resourceCost, qint32 researchCost,
                                       quint8 unlockedPerTier, quint8 startingUnlocked, qint16 addToTier) {
    const QString secondCount = currentCount2 == noSecondCount ? QString() : " & " + Format(currentCount2);
    // With 5 at the start, 2 per tier, an offset of 1 and tier 3, the maximum is 5 + 1 + 6 = 12,
    // and the next tier's figure below is 5 + 2 * 5 = 15.
    const qint32 maximum = startingUnlocked + addToTier + tier * unlockedPerTier;
    tierText.SetText("Tier: " + Format(tier));
    effectText.SetText("Max " + unlockedName + " Count: " + Format(maximum) + " (Current: " + Format(currentCount) +
                       secondCount + ")");
    const bool upgradable = CanBeUpgraded(unlockedName, tier);
    // The server's figure for the next tier scales the line's offset by the units per tier, where the current
    // maximum adds it only once.
    const qint32 next = startingUnlocked + unlockedPerTier * (addToTier + tier + 1);
    nextEffectText.SetText(upgradable ? "Next Tier Effect: " + Format(next) : "Maxed!");
    // Costs grow with the square of the tier: a base of 100 costs 900 at tier 3. A maxed line
    // costs 0.
    const qint32 factor = upgradable ? tier * tier : 0;
    resourceCostScript.amount = resourceCost * factor;
    researchCostScript.amount = researchCost * factor;
    resourceCostScript.UpdateText();
    researchCostScript.UpdateText();
}

bool ResearchEntry::CanBeUpgraded(const QString& unlockedName, quint8 tier) {
    // Only the cap itself: a line that the server has taken past it can be upgraded again.
    return tier != ResearchTierCap(unlockedName);
}

void ResearchEntry::HandleOneTimeResearchUpdatePacket(bool complete) {
    tierText.SetText(complete ? Colored(CustomColors::greenColorString, "Research Complete!")
                              : Colored(CustomColors::redColorString, "Research not Completed"));
}

ResearchScreen::ResearchScreen() : Screen("ResearchScreen") {
    const std::vector<quint8> resources = ServerValues("researchResources", 54);
    // Runs on through all three lists without starting over, so the resource table must follow the
    // order of the lists and their ids. A line added in the middle of the catalogue needs its
    // resource at the same place, or every later row shows the wrong one.
    size_t next = 0;
    for (auto* list : {&civilianList, &shipsList, &landUnitsList}) {
        const quint8 first = list == &civilianList ? 0 : list == &shipsList ? 100 : 150;
        // The first id without a line ends the list, so ids must be consecutive within a range,
        // with a gap before the next range starts.
        for (quint8 id = first; const ResearchLine* line = FindResearchLine(id); ++id) {
            ResearchLineEntry& entry = list->Add();
            entry.upgradeID = id;
            entry.icon.SetSprite(LinePicture(id));
            entry.nameText.SetText(line->name);
            entry.resourceCostScript.Set({resources[next++], 0});
            entry.researchCostScript.Set({Materials::ResearchPoints, 0});
            // The id is captured by value, because the button is pressed long after the loop
            // variable is gone.
            entry.upgrade.action = [id] { Menu::instance->research.UpgradeHeadquarters(id); };
        }
    }
    for (const char* name : {"Bulk Freight Contracts", "Automated Accounting"}) {
        ResearchEntry& entry = economyList.Add();
        // Taken after the row is added, so it counts this list's rows from 0. It is a place in the
        // list, not the id of a research line.
        entry.upgradeID = quint8(economyList.Size() - 1);
        entry.icon.SetSprite(Sprites::GetResourceIcon(Materials::Credits));
        entry.nameText.SetText(name);
        entry.HandleOneTimeResearchUpdatePacket(false);
        for (ui::Widget* unused : std::initializer_list<ui::Widget*>{
                 &entry.resourceCostScript, &entry.researchCostScript, &entry.effectText, &entry.nextEffectText})
            unused->Hide();
    }
    ShowTab();
    close.wayOut = true;
    Await();
}

void ResearchScreen::OpenResearchScreen() {
    Menu& menu = *Menu::instance;
    menu.AddPreviousScreenViewed(ScreenID::Research);
    // Waits anew on each opening, as the figures from an earlier visit may be out of date.
    Await();
    PacketHandling::RequestResearchScreen();
    menu.corpHub.CloseShipDeckScreen();
    menu.HandleHidePlanets();
    menu.TempHideChat();
    menu.MenuOpen(true, false, false, false);
    Show();
    menu.guide.Follow(TutorialStep::ResearchButton, TutorialStep::UpgradeButton);
}

// Brings back what opening put away: the planets, the ship deck and the chat. Anything more that
// opening hides needs its counterpart here.
void ResearchScreen::CloseResearchScreen() {
    Menu& menu = *Menu::instance;
    Hide();
    menu.HandleUnhidePlanets();
    menu.corpHub.OpenShipDeckScreen(true);
    menu.TempUnhideChat();
}

void ResearchScreen::UpgradeHeadquarters(quint8 upgradeID) {
    // The row is not touched here. Its tier and costs stay as they are until HandleUpdatePacket
    // writes new ones.
    PacketHandling::ResearchUpgrade(upgradeID);
    Menu::instance->guide.Follow(TutorialStep::UpgradeButton, TutorialStep::FinalResearch);
}

ResearchLineEntry* ResearchScreen::LineEntry(quint8 id) const {
    // Unknown ids give null, which callers must expect. The check also keeps the index below
    // within the lists: 103 becomes ship row 3, and 152 land unit row 2.
    if (!FindResearchLine(id))
        return nullptr;
    return id >= 150 ? landUnitsList.At(id - 150) : id >= 100 ? shipsList.At(id - 100) : civilianList.At(id);
}

void ResearchScreen::ShowTab() {
    if (Shown())
        ButtonAudio::PlayChangeTabSound();
    // The lists stand in the order of the tabs, so index 1 is the economy list. Moving one means
    // moving its tab too.
    int index = 0;
    for (ui::ListBase* list :
         std::initializer_list<ui::ListBase*>{&civilianList, &economyList, &shipsList, &landUnitsList}) {
        list->SetShown(index++ == tabs.Index());
        list->ScrollToTop();
    }
}

} // namespace Tessaryne
