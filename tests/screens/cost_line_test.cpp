/*
 * Sets the corporation's stock, gives a CostList its costs and reads back the text and colour of
 * the resulting lines. After a change of stock the tests call RequirementCheck::UpdateAll, and a
 * list hidden meanwhile has to be current once it shows.
 */
#include "rig/game_test.h"

#include "catalogue/corporation.h"
#include "catalogue/custom_colors.h"
#include "catalogue/materials.h"
#include "screens/framework/cost_line.h"

namespace Tessaryne {
namespace {

using namespace Materials;

struct CostLines : GameTest {
    QString Line(int index) const { return costs.At(index)->Plain(); }

    Corporation& corporation = *Corporation::instance;
    CostList& costs = world.Scene().Add<CostList>(nullptr, "costs");
};

TEST_F(CostLines, FollowTheStockAndCatchUpWhenShown) {
    // The stock is cut, not rounded: 1199.7 reads 1,199 and the amount is red, since 1,200 of
    // 1,200 in red would mislead.
    corporation.SetStock(SteelBar, 1199.7f);
    costs.SetCosts({{SteelBar, 1200}});
    const RequirementCheck& line = *costs.At(0);
    const auto amountColor = [&] { return markup::Hex(line.required.Color()); };
    EXPECT_EQ(line.Plain(), "SteelBar: 1,200 (1,199)");
    EXPECT_EQ(amountColor(), CustomColors::redColorString);

    corporation.SetStock(SteelBar, 1200);
    RequirementCheck::UpdateAll();
    EXPECT_EQ(line.Plain(), "SteelBar: 1,200 (1,200)");
    EXPECT_EQ(amountColor(), CustomColors::greenColorString);

    costs.Hide();
    corporation.SetStock(SteelBar, 5);
    RequirementCheck::UpdateAll();
    costs.Show();
    EXPECT_EQ(Line(0), "SteelBar: 1,200 (5)");
}

TEST_F(CostLines, AreDrawnWhenOnlyTheResourceOrTheRowIsNew) {
    costs.SetCosts({{Credits, 0}});
    EXPECT_EQ(Line(0), "CR: 0 (0)");
    // Cost and stock are 0 throughout, so nothing but the new resource, and after Clear the new
    // row, tells the line to redraw.
    costs.SetCosts({{TimeCrystal, 0}});
    EXPECT_EQ(Line(0), "Time Crystals: 0 (0)");
    costs.Clear();
    costs.SetCosts({{TimeCrystal, 0}});
    EXPECT_EQ(Line(0), "Time Crystals: 0 (0)");
}

TEST_F(CostLines, UpgradesHaveTheirOwnWording) {
    // Credits are rounded where stock is cut: 123456789.6 reads 123,456,790.
    corporation.credits = 123456789.6;
    costs.SetBuildingUpgradeCosts(49, 3);
    EXPECT_EQ(costs.Size(), 8);
    EXPECT_EQ(Line(0), "CR: 100,000 (123,456,790)");
    EXPECT_EQ(Line(2), "LithiumBar: 1,000 (0)");
    costs.SetBuildingUpgradeCosts(49, 4);
    EXPECT_TRUE(costs.Empty());

    corporation.SetStock(SteelBar, 9);
    EXPECT_EQ(markup::Plain(GetCostColor("Steel Bar", 3)), "Steel Bar: 3 (0)");
}

TEST_F(CostLines, SurviveStocksThatAreNotNumbers) {
    // The value -3e38 is finite, yet far beyond a 64-bit integer.
    for (const float stock : {NAN, INFINITY, -INFINITY, -3e38f}) {
        corporation.SetStock(Glass, stock);
        costs.SetCosts({{Glass, -1}});
        EXPECT_TRUE(Line(0).startsWith("Glass: -1 ("));
    }
}

} // namespace
} // namespace Tessaryne
