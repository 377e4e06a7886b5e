/*
 * Lets the player view and set a production limit for each group of resources. The group number
 * ties everything together: it is the row's position, the index of the help key and the value sent
 * with a new limit. Opening the screen requests the limits, ShowLimit writes one into its row, and
 * a row's button opens the editor for that group.
 */
#include "screens/economy/production_limits.h"

#include "catalogue/economy.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "core/shell/game_logic.h"
#include "requests/storage.h"
#include "scene/audio/button_audio.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"

namespace Tessaryne {
namespace {

// Indexed by group, and its size decides how many rows the constructor makes.
constexpr std::array groupHelpKeys{"orelimit",       "barlimit",        "quartzlimit",        "gemlimit",
                                   "gaslimit",       "biomasslimit",    "manufacturinglimit", "antimatterlimit",
                                   "stimulantlimit", "consumableslimit"};

} // namespace

ProductionLimitsScreen::ProductionLimitsScreen() : Screen("ProductionLimits") {
    for (size_t i = 0; i < groupHelpKeys.size(); ++i) {
        const auto group = quint8(i);
        ui::Button& button = productionLimitEntryArray.Add().button;
        button.SetSprite(Sprites::GetProductionLimitSprite(group));
        button.SetText(GetProductionLimitText(group, 0, false));
        // The group is captured by value because the button is pressed long after the loop has
        // ended.
        button.action = [this, group] { OpenProductionLimitEntry(group); };
    }
    // Submitting the field does the same as the apply button, whose action was already set by its
    // member initializer.
    productionLimitInputField.onSubmit = apply.action;
}

void ProductionLimitsScreen::OpenProductionLimitsScreen() {
    PacketHandling::RequestProductionLimits();
    // An editor left open from the last visit would otherwise appear with the list.
    CloseProductionLimitEntry();
    Show();
    Menu::instance->navTabs.Hide();
}

void ProductionLimitsScreen::CloseProductionLimitsScreen() {
    ButtonAudio::PlayCloseScreenSound();
    Hide();
    Menu::instance->navTabs.Show();
}

void ProductionLimitsScreen::ShowLimit(quint8 group, qint32 limit) {
    if (MenuButton* row = productionLimitEntryArray.At(group))
        row->button.SetText(GetProductionLimitText(group, limit, true));
}

// The group indexes the help keys unchecked, so it must be below their number. The row buttons
// pass only such values.
void ProductionLimitsScreen::OpenProductionLimitEntry(quint8 group) {
    productionLimitBeingSet_ = group;
    help.key = groupHelpKeys[group];
    productionSetLimitIcon.SetSprite(Sprites::GetProductionLimitSprite(group));
    productionSetLimitText.SetText(GetProductionLimitText(group, 0, false).trimmed());
    productionLimitEntryScreen.Show();
    productionLimitInputField.Focus();
}

void ProductionLimitsScreen::ApplyProductionLimit() {
    ButtonAudio::PlayActionPerformedSound();
    if (productionLimitInputField.Text().isEmpty())
        return GameLogic::SmallNotification(
            "Sorry", "You need to enter a number to set as the production limit for this category.", 3);
    const auto limit = engine::Parse<qint32>(productionLimitInputField.Text());
    // Tests whether parsing worked, not the value, so a typed 0 is accepted and sent. Both
    // failures return with the editor still open for another try.
    if (!limit)
        return GameLogic::SmallNotification("Sorry", "Whatever you entered wasn't a number.", 3);
    PacketHandling::ApplyProductionLimit(productionLimitBeingSet_, *limit);
    CloseProductionLimitEntry();
}

} // namespace Tessaryne
