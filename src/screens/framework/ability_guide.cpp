/*
 * Builds one row for each ability in aiAbilities when the screen is made, from the game's tables
 * and a text asset; opening and closing only show and hide it and the screens around it.
 */
#include "screens/framework/ability_guide.h"

#include "catalogue/ship_types.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "engine/storage/assets.h"
#include "screens/battle/battle_screen.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/framework/screen_id.h"
#include "screens/military/production.h"

namespace Tessaryne {

AbilityGuideScreen::AbilityGuideScreen() : Screen("AbilityGuide") {
    // Static, so the asset is read once. Its sections are looked up by the ability's number in
    // decimal.
    static const auto texts = engine::assets::Sections("Texts/abilities.txt");
    for (const quint8 id : aiAbilities) {
        const QString text = texts.value(QString::number(id));
        const int energy = GetAbilityEnergyCost(id);
        Ability& row = abilities.Add();
        row.icon.SetSprite(Sprites::GetAbilityIcon(id));
        row.title.SetText(GetAbilityName(id));
        row.cost.SetText(energy > 0 ? Format(energy) + " Energy" : QString());
        // The first line of a section names the carriers and the rest is the effect:
        // "Frigates\nFires twice" splits into "Frigates" and "Fires twice". An ability without a
        // section gets two empty labels.
        row.carriers.SetText(text.section('\n', 0, 0));
        row.effect.SetText(text.section('\n', 1));
    }
}

void AbilityGuideScreen::OpenAbilityGuide() {
    Menu& menu = *Menu::instance;
    menu.AddPreviousScreenViewed(ScreenID::AbilityGuide);
    Show();
    menu.navTabs.Hide();
    menu.production.Hide();
}

void AbilityGuideScreen::CloseAbilityGuide() {
    Hide();
    // Over a battle the guide leaves the battle's own controls as they were.
    if (!Menu::instance->battleScreen.Shown())
        Menu::instance->MenuOpen(false, false, true, false);
}

} // namespace Tessaryne
