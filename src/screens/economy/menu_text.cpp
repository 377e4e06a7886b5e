/*
 * Keeps the money bar up to date, along with the read-outs that other screens have added to its
 * label arrays. Credits and tracked resources can show their change since an earlier report, for
 * which the previous amount is kept. The trackers' choices are restored from the preferences when
 * the screen starts.
 */
#include "screens/economy/menu_text.h"

#include "catalogue/game_variables.h"
#include "catalogue/materials.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "engine/storage/preferences.h"
#include "requests/economy.h"

namespace Tessaryne {
namespace {

/// A change that is not a number (nothing to change from) shows as none.
QString AmountText(double amount, double change = 0) {
    // An amount of 1500 with a change of 250 gives ":1,500 (+250)", the bracket in green. Only a
    // gain needs its sign added, as a negative number brings its own.
    const QString total = ":" + Format(amount, "#,##0");
    if (change > 0)
        return total + " " + Green("(+" + Format(change, "#,##0.##") + ")");
    return change < 0 ? total + " " + Red("(" + Format(change, "#,##0.##") + ")") : total;
}

// The labels are borrowed and not checked for null, so a label in one of the arrays must live as
// long as updates can come.
void SetAll(const std::vector<ui::Label*>& labels, const QString& text) {
    for (ui::Label* label : labels)
        label->SetText(text);
}

} // namespace

MenuText::MenuText() : Screen("MoneyBar", ui::Layer::Chat) {
    credits.icon.SetSprite(Sprites::GetResourceIcon(Materials::Credits));
    crystals.icon.SetSprite(Sprites::GetResourceIcon(Materials::TimeCrystal));
    UpdateMilitaryBudget(0);
    Show();
}

void MenuText::LoadSavedResourceTrackerID() {
    const auto restore = [](quint8 trackerID, Readout& tracker, const QString& key, quint8 fallback) {
        const auto resourceID = quint8(engine::Prefs().Int(key, fallback, 0, 255));
        PacketHandling::SetTrackerResourceID(trackerID, resourceID);
        tracker.icon.SetSprite(Sprites::GetResourceIcon(resourceID));
        return resourceID;
    };
    // UpdateTrackerText compares against these two IDs, so a tracker gets no amounts for its
    // resource until they are set.
    GameVariables.trackerOneResourceID = restore(1, trackerOne, "TrackerOne", Materials::Credits);
    GameVariables.trackerTwoResourceID = restore(2, trackerTwo, "TrackerTwo", Materials::GoldBar);
    TrackerChoice::ShowTrackedResources();
}

void MenuText::UpdateCreditsText(double amount) {
    SetAll(creditsTextArray, AmountText(amount));
    // The exchange stores the new amount and returns the old one: 1250 after 1000 gives a change
    // of 250. It runs even when the array is empty.
    SetAll(creditsPlusEarnedTextArray, AmountText(amount, amount - std::exchange(previousCredits_, amount)));
}

void MenuText::UpdateTimeCrystalsText(qint64 timeCrystals) {
    crystals.text.SetText(":" + Format(timeCrystals));
}

void MenuText::UpdateTrackerText(quint8 resourceID, double count, bool showIncome) {
    const QString text =
        AmountText(count, showIncome ? count - GameVariables.previousStoredResourceAmountDict[resourceID] : 0);
    // Two separate tests, as both trackers may follow the same resource.
    if (GameVariables.trackerOneResourceID == resourceID)
        trackerOne.text.SetText(text);
    if (GameVariables.trackerTwoResourceID == resourceID)
        trackerTwo.text.SetText(text);
    // Runs for untracked resources too. A report without income leaves the baseline alone: after
    // 100, a plain 130 and then an income report of 150 shows +50.
    if (showIncome)
        GameVariables.SetPreviousStoredAmountByResourceID(resourceID, count);
}

void MenuText::UpdateMilitaryBudget(float militaryBudget) {
    SetAll(militaryBudgetTextArray, "Military Budget: " + Yellow(Format(militaryBudget, "#,##0")));
}

} // namespace Tessaryne
