/*
 * Pages through a guide whose first page is one full image and whose other pages pair a ship with
 * an ability. OpenBattleGuidePage draws a page, while currentPage holds the reader's place; the
 * opening and the two arrows set it before they draw. Captions and icons come from the table here,
 * the longer text from an asset file.
 */
#include "screens/guide/battle_guide.h"

#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "engine/storage/assets.h"
#include "requests/battles.h"
#include "screens/battle/battle_screen.h"
#include "screens/framework/menu.h"

namespace Tessaryne {
namespace {

/// Pages 2 to 8: the ship above, the ability that it brings below.
struct Page {
    quint8 shipType;
    const char* shipCaption;
    quint8 abilityID;
    const char* abilityCaption;
};
// The table has an entry for each page after the first, so its length must stay at maxPages - 1,
// now 7.
constexpr Page pages[] = {
    {6, "Cerberus Frigate", 253, "Draw Fire Ability"},
    {10, "Paladin Shield Generator", 103, "Shield Beam Ability"},
    {9, "Radiant Repair Ship", 101, "Repair Beam Ability"},
    {2, "Turtle Fighter", 102, "Prism Gel Ability"},
    {8, "Viper Nuke Ship", 7, "Tactical Nuke Ability"},
    {31, "Leviathan Capital Ship", 248, "Focus Fire Ability"},
    {7, "Havoc EMP Ship", 6, "EMP Ability"},
};

} // namespace

// It stands on its first page until it is opened, so that no two pages ever show at once.
BattleGuide::BattleGuide() : Screen("BattleGuide", ui::Layer::Guide) {
    OpenBattleGuidePage(1);
}

void BattleGuide::OpenBattleGuide() {
    currentPage = 1;
    OpenBattleGuidePage(1);
    Show();
}

void BattleGuide::OpenBattleGuidePage(int page) {
    // This check also keeps the table index below in range.
    if (page < 1 || page > maxPages)
        return;
    pageText.SetText("Page " + Format(page) + " of " + Format(maxPages));
    if (page == 1)
        return ActivateFullImageMode();
    // The file is read once, at the first page that needs it, and its sections are looked up by
    // page number written as text.
    static const auto texts = engine::assets::Sections("Texts/battle_guide.txt");
    ActivateImageMode();
    // Page 2 takes entry 0 and page 8 entry 6, since page 1 has none.
    const Page& shown = pages[page - 2];
    imageCompanionText.SetText(texts.value(QString::number(page)));
    topImage.SetSprite(Sprites::GetShipIcon(shown.shipType));
    topImageText.SetText(shown.shipCaption);
    bottomImage.SetSprite(Sprites::GetAbilityIcon(shown.abilityID));
    bottomImageText.SetText(shown.abilityCaption);
}

void BattleGuide::NextGuide() {
    // Wraps round: page 8 leads to 1, as LastGuide leads from 1 to 8.
    currentPage = currentPage >= maxPages ? 1 : currentPage + 1;
    OpenBattleGuidePage(currentPage);
}

void BattleGuide::LastGuide() {
    currentPage = currentPage <= 1 ? maxPages : currentPage - 1;
    OpenBattleGuidePage(currentPage);
}

void BattleGuide::CloseGuide() {
    // With the battle screen up, closing the guide also asks the server to let the battle run on.
    if (Menu::instance->battleScreen.Shown())
        PacketHandling::UnpauseBattle();
    Hide();
}

void BattleGuide::ActivateFullImageMode() {
    imageTextMode.Hide();
    fullImageMode.Show();
}

void BattleGuide::ActivateImageMode() {
    fullImageMode.Hide();
    imageTextMode.Show();
}

} // namespace Tessaryne
