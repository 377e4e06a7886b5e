#include "screens/economy/menu_text.h"

#include "catalogue/game_variables.h"
#include "catalogue/materials.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "engine/storage/preferences.h"
#include "requests/economy.h"

#include <cmath>

namespace Tessaryne {
namespace {

// The amount and its change, the change shortened to thousands, millions or billions where `brief`.
QString AmountText(double amount, double change = 0, bool brief = false) {
    const QString total = ":" + Format(amount, "#,##0");
    QString figure = Format(change, "#,##0.##");
    if (brief) {
        for (const auto& [unit, suffix] : {std::pair{1e9, "B"}, {1e6, "M"}, {1e3, "K"}})
            if (std::abs(change) >= unit) {
                figure = Format(change / unit, "#,##0.##") + suffix;
                break;
            }
    }
    if (change > 0)
        return total + " " + Green("(+" + figure + ")");
    return change < 0 ? total + " " + Red("(" + figure + ")") : total;
}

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
    GameVariables.trackerOneResourceID = restore(1, trackerOne, "TrackerOne", Materials::Credits);
    GameVariables.trackerTwoResourceID = restore(2, trackerTwo, "TrackerTwo", Materials::GoldBar);
    TrackerChoice::ShowTrackedResources();
}

void MenuText::UpdateCreditsText(double amount) {
    SetAll(creditsTextArray, AmountText(amount));
    credits.brief.SetText(credits.text.Text());
    SetAll(creditsPlusEarnedTextArray, AmountText(amount, amount - std::exchange(previousCredits_, amount)));
}

void MenuText::UpdateTimeCrystalsText(qint64 timeCrystals) {
    crystals.text.SetText(":" + Format(timeCrystals));
    crystals.brief.SetText(crystals.text.Text());
}

void MenuText::UpdateTrackerText(quint8 resourceID, double count, bool showIncome) {
    const double change = showIncome ? count - GameVariables.previousStoredResourceAmountDict[resourceID] : 0;
    for (auto [tracker, id] : {std::pair{&trackerOne, GameVariables.trackerOneResourceID},
                               {&trackerTwo, GameVariables.trackerTwoResourceID}})
        if (id == resourceID) {
            tracker->text.SetText(AmountText(count, change));
            tracker->brief.SetText(AmountText(count, change, true));
        }
    if (showIncome)
        GameVariables.SetPreviousStoredAmountByResourceID(resourceID, count);
}

void MenuText::UpdateMilitaryBudget(float militaryBudget) {
    SetAll(militaryBudgetTextArray, "Military Budget: " + Yellow(Format(militaryBudget, "#,##0")));
}

} // namespace Tessaryne
