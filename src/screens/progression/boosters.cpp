/*
 * Fills four fixed rows in the constructor, pairing each with the booster identifier at the same
 * position in the packet layer, and starts them all as inactive. A row's button leads to
 * BuyBoosterClicked(), which sends the purchase. The screen trades places with the corp hub's ship
 * deck: opening closes the deck, closing opens it again.
 */
#include "screens/progression/boosters.h"

#include "catalogue/game_variables.h"
#include "catalogue/materials.h"
#include "catalogue/sprites.h"
#include "requests/missions.h"
#include "screens/economy/corp_hub.h"
#include "screens/framework/menu.h"

namespace Tessaryne {
namespace {

struct Kind {
    const char *name, *description;
    QString icon;
};

} // namespace

void BoosterRow::ShowTimeLeft(double seconds) {
    minutes.SetTimeRemaining("", seconds, seconds > 0);
    // Comes after the timer call, so that "Inactive" is the last text written once nothing is
    // left.
    if (seconds <= 0)
        minutes.SetText("Inactive");
}

Boosters::Boosters() : Screen("Boosters", ui::Layer::Dialog) {
    // Order matters: entry i takes BoosterIDs()[i], and pvpShieldMinutesIcon() expects the shield
    // in row 3.
    const std::array<Kind, 4> kinds{{
        {"Growth Booster", "Workers and tourists arrive faster on every planet.", Sprites::GetBuildingIcon(1, 0)},
        {"Production Booster", "Every building of the corporation produces more.", Sprites::GetBuildingIcon(101, 0)},
        {"Research Booster", "Supercomputers produce more Research Points.", Sprites::researchSprite},
        {"PvP Shield", "Other players cannot attack your planets while it holds.", Sprites::pvpShieldIcon},
    }};
    for (size_t i = 0; i < kinds.size(); ++i) {
        BoosterRow& row = rows.Add();
        row.boosterID = PacketHandling::BoosterIDs()[i];
        row.nameText.SetText(kinds[i].name);
        row.descText.SetText(kinds[i].description);
        row.icon.SetSprite(kinds[i].icon);
        row.minutes.runsInBackground = true;
        row.ShowTimeLeft(0);
        row.buy.SetEnabled(row.boosterID.has_value());
        // Holds the row by reference, so rows must stay in place once added. The identifier is
        // read at the click, not when the button is set up.
        row.buy.action = [this, &row] {
            if (row.boosterID)
                BuyBoosterClicked(*row.boosterID);
        };
    }
    videoOffer.Hide();
}

void Boosters::OpenBoostersScreen() {
    Menu::instance->corpHub.CloseShipDeckScreen();
    Menu::instance->MenuOpen(true, false, false, false);
    videoOffer.SetShown(RewardedVideo::Available());
    Show();
}

void Boosters::CloseBoostersScreen() {
    Hide();
    Menu::instance->corpHub.OpenShipDeckScreen(true);
}

void Boosters::BuyBoosterClicked(quint8 boosterID) {
    if (GameVariables.BeginAction())
        PacketHandling::BuyBooster(boosterID);
}

} // namespace Tessaryne
