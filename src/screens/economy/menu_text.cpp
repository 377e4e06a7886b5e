#include "screens/economy/menu_text.h"

#include "catalogue/corporation.h"
#include "catalogue/economy.h"
#include "catalogue/game_variables.h"
#include "catalogue/materials.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "engine/storage/preferences.h"
#include "requests/economy.h"

namespace Tessaryne {
namespace {

QString AmountText(double amount, double change = 0) {
    const QString total = ":" + Format(amount, "#,##0");
    if (change > 0)
        return total + " " + Green("(+" + Format(change, "#,##0.##") + ")");
    return change < 0 ? total + " " + Red("(" + Format(change, "#,##0.##") + ")") : total;
}

constexpr std::array trackerKeys{"TrackerOne", "TrackerTwo"};

void SetAll(const std::vector<ui::Label*>& labels, const QString& text) {
    for (ui::Label* label : labels)
        label->SetText(text);
}

} // namespace

MenuText::MenuText() : Screen("MoneyBar", ui::Layer::Chat) {
    credits.icon.SetSprite(Sprites::GetResourceIcon(Materials::Credits));
    crystals.icon.SetSprite(Sprites::GetResourceIcon(Materials::TimeCrystal));
    QStringList resources;
    for (quint8 choice = 0; choice < trackerChoiceCount; ++choice)
        resources << Materials::Name(GetResourceIDFromTrackerID(choice));
    for (const quint8 trackerID : {1, 2}) {
        TrackerOf(trackerID).choice.SetOptions(resources);
        TrackerOf(trackerID).choice.onChange = [this, trackerID](int choice) { SelectTrackedResource(trackerID, choice); };
    }
    UpdateMilitaryBudget(0);
    Show();
}

void MenuText::LoadSavedResourceTrackerID() {
    SetTrackedResource(1, quint8(engine::Prefs().Int(trackerKeys[0], Materials::Credits, 0, 255)));
    SetTrackedResource(2, quint8(engine::Prefs().Int(trackerKeys[1], Materials::GoldBar, 0, 255)));
}

void MenuText::SetTrackedResource(quint8 trackerID, quint8 resourceID) {
    (trackerID == 1 ? GameVariables.trackerOneResourceID : GameVariables.trackerTwoResourceID) = resourceID;
    PacketHandling::SetTrackerResourceID(trackerID, resourceID);
    Tracker& tracker = TrackerOf(trackerID);
    tracker.icon.SetSprite(Sprites::GetResourceIcon(resourceID));
    tracker.choice.SetIndex(GetTrackerIDFromResourceID(resourceID));
}

void MenuText::SelectTrackedResource(quint8 trackerID, int choice) {
    const quint8 resourceID = GetResourceIDFromTrackerID(quint8(choice));
    SetTrackedResource(trackerID, resourceID);
    engine::Prefs().SetInt(trackerKeys[trackerID - 1], resourceID);
    // The stock is known already; the server's next report brings the change.
    TrackerOf(trackerID).text.SetText(AmountText(Corporation::instance->GetResourceCountByID(resourceID)));
}

void MenuText::UpdateCreditsText(double amount) {
    SetAll(creditsTextArray, AmountText(amount));
    SetAll(creditsPlusEarnedTextArray, AmountText(amount, amount - std::exchange(previousCredits_, amount)));
}

void MenuText::UpdateTimeCrystalsText(qint64 timeCrystals) {
    crystals.text.SetText(":" + Format(timeCrystals));
}

void MenuText::UpdateTrackerText(quint8 resourceID, double count, bool showIncome) {
    const QString text =
        AmountText(count, showIncome ? count - GameVariables.previousStoredResourceAmountDict[resourceID] : 0);
    if (GameVariables.trackerOneResourceID == resourceID)
        trackerOne.text.SetText(text);
    if (GameVariables.trackerTwoResourceID == resourceID)
        trackerTwo.text.SetText(text);
    if (showIncome)
        GameVariables.SetPreviousStoredAmountByResourceID(resourceID, count);
}

void MenuText::UpdateMilitaryBudget(float militaryBudget) {
    SetAll(militaryBudgetTextArray, "Military Budget: " + Yellow(Format(militaryBudget, "#,##0")));
}

} // namespace Tessaryne
