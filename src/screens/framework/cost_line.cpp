/*
 * Writes what a resource costs beside what the corporation holds, in red when the stock falls
 * short and in green otherwise. GetCostColor builds this as one tagged string, while
 * RequirementCheck spreads it over three labels and CostList makes one such line for each cost.
 * Both take their wording from one table and their figures from Stock(). Living lines register
 * themselves in a shared set, through which UpdateAll reaches them when the stocks change.
 */
#include "screens/framework/cost_line.h"

#include "catalogue/corporation.h"
#include "catalogue/materials.h"
#include "catalogue/sprites.h"
#include "catalogue/table.h"
#include "catalogue/text.h"
#include "core/shell/custom_debug.h"

#include <unordered_set>

namespace Tessaryne {
namespace {

using namespace Materials;

// `purchase` must end in a colon and a space, since UpdateText cuts off the last character.
// `upgradeKey` has neither and may be empty, which means that the resource has no upgrade wording.
struct Labels {
    QString purchase, upgradeKey;
};

const Table<Labels> labels{
    {Credits, {"CR: ", "CR"}},
    {SteelBar, {"SteelBar: ", "SteelBar"}},
    {CopperBar, {"CopperBar: ", "CopperBar"}},
    {SilverBar, {"SilverBar: ", "SilverBar"}},
    {GoldBar, {"GoldBar: ", "GoldBar"}},
    {LeadBar, {"LeadBar: ", "LeadBar"}},
    {AluminumBar, {"Alum.Bar: ", "Alum.Bar"}},
    {LithiumBar, {"Lith.Bar: ", "LithiumBar"}},
    {TitaniumBar, {"Titan.Bar: ", "Titan.Bar"}},
    {PlatinumBar, {"Plat.Bar: ", "Plat.Bar"}},
    {ZirconiumBar, {"Zircon.Bar: ", "Zirc.Bar"}},
    {MolybdenumBar, {"Moly.Bars: ", "Moly.Bar"}},
    {TungstenBar, {"TungstenBar: ", "TungstenBar"}},
    {NeodymiumBar, {"Neo.Bar: ", "Neo.Bar"}},
    {IridiumBar, {"IridiumBar: ", "IridiumBar"}},
    {UraniumBar, {"UraniumBar: ", "UraniumBar"}},
    {RhodiumBar, {"RhodiumBar: ", "RhodiumBar"}},
    {Oil, {"Oil: ", "Oil"}},
    {Diamond, {"Diamond: ", "Diamond"}},
    {Ruby, {"Ruby: ", "Ruby"}},
    {Sapphire, {"Sapphire: ", "Sapphire"}},
    {Emerald, {"Emerald: ", "Emerald"}},
    {Quartz, {"Quartz: ", "Quartz"}},
    {Glass, {"Glass: ", "Glass"}},
    {MetalFoam, {"M.Foam: ", "MetalFoam"}},
    {Hydrogen, {"Hydrogen: ", "Hydrogen"}},
    {Nitrogen, {"Nitrogen: ", "Nitrogen"}},
    {Oxygen, {"Oxygen: ", "Oxygen"}},
    {HeliumThree, {"Helium3: ", "HeliumThree"}},
    {Nanotubes, {"N.Tubes: ", "Nanotubes"}},
    {ComputerChip, {"C.Chip: ", "Comp.Chip"}},
    {Biomass, {"Biomass: ", "Biomass"}},
    {NylonFabric, {"N.Fabric: ", "NylonFabric"}},
    {Concrete, {"Concrete: ", "Concrete"}},
    {SuperAlloy, {"S.Alloy: ", "SuperAlloy"}},
    {Plastic, {"Plastic: ", "Plastic"}},
    {AntiMatter, {"A.Matter: ", "Antimatter"}},
    {AlienArtifact, {"A.Artifact: ", "AlienArtifact"}},
    {SolarPanel, {"Solar.P: "}},
    {Meat, {"Meat: "}},
    {HabSuit, {"Habsuit: "}},
    {Stimulant, {"Stimulant: "}},
    {Android, {"Android: ", "Android"}},
    {ExoticWood, {"Exotic Wood: ", "Exotic Wood"}},
    {ExoticFurniture, {"Furniture: ", "Furniture"}},
    {ResearchPoints, {"Research Points: "}},
    {TimeCrystal, {"Time Crystals: "}},
};

// Holds plain pointers and owns nothing: the constructor enters a line and the destructor removes
// it.
std::unordered_set<RequirementCheck*> allLines;

// Without a corporation the stock counts as 0, so any amount above 0 shows in red.
double Stock(quint8 resourceID) {
    const auto& corporation = Corporation::instance;
    if (!corporation)
        return 0;
    // These two have more digits than a float holds.
    return resourceID == Credits       ? corporation->credits
           : resourceID == TimeCrystal ? double(corporation->timeCrystals)
                                       : double(corporation->GetResourceCountByID(resourceID));
}

// The colour depends on `stock`, while the figure in brackets is `shownStock`, so rounding what is
// shown cannot alter the verdict.
QString Figures(double amount, double stock, double shownStock) {
    const QString required = Format(amount, "#,##0");
    return (stock < amount ? Red(required) : Green(required)) + " (" + Format(shownStock, "#,##0") + ")";
}

// The colours of Red() and Green(), for a label that is tinted instead of tagged.
const QColor shortColor = QColor::fromString(CustomColors::redColorString.first(7));
// Seven characters are the length of "#RRGGBB", a form that QColor::fromString reads.
const QColor enoughColor = QColor::fromString(CustomColors::greenColorString.first(7));

} // namespace

// An unknown key is logged and still gives a line, with a stock of 0. For "SteelBar", an amount of
// 1200 and a stock of 1199.6, the result reads "SteelBar: 1,200 (1,200)" with the amount in red,
// because 1199.6 is below 1200 before rounding.
QString GetCostColor(const QString& type, double amount) {
    static const auto idsByKey = [] {
        QHash<QString, quint8> ids;
        // Resources without an upgrade key are skipped; they would all land on the empty string
        // and overwrite one another.
        for (const auto& [id, label] : labels)
            if (!label.upgradeKey.isEmpty())
                ids[label.upgradeKey] = id;
        return ids;
    }();
    double stock = 0;
    if (const auto id = idsByKey.find(type); id != idsByKey.end())
        stock = Stock(*id);
    else
        CustomDebug::Log("Error: GetCostColor() type input string not recognized.");
    return type + ": " + Figures(amount, stock, stock);
}

RequirementCheck::RequirementCheck(engine::Object* owner, QString name) : Group(owner, std::move(name)) {
    allLines.insert(this);
}

RequirementCheck::~RequirementCheck() {
    allLines.erase(this);
}

// Hidden lines are passed over and catch up in OnShown. Drawing must not create or destroy a line,
// as that would change the set during the walk.
void RequirementCheck::UpdateAll() {
    for (RequirementCheck* line : allLines)
        if (line->Visible())
            line->UpdateText();
}

void RequirementCheck::Set(Cost cost, Wording wording) {
    resourceID = cost.resourceID;
    amount = cost.amount;
    wording_ = wording;
    UpdateText();
}

void RequirementCheck::UpdateText() {
    if (!resourceID)
        return;
    const double held = Stock(*resourceID);
    // exchange() stores the new values and hands back the old ones for the comparison. The stock
    // is compared unrounded, so a move from 1199.2 to 1199.4 draws again although a purchase shows
    // 1,199 both times.
    const std::tuple wanted{*resourceID, amount, held, wording_};
    // The text is empty before the first draw, and again after a list has reused the line.
    if (std::exchange(lastDrawn_, wanted) == wanted && !resource.Text().isEmpty())
        return;

    // A resource missing from the table gets its material name and an empty upgrade key.
    const Labels label = Lookup(labels, *resourceID, {Materials::Name(*resourceID) + ": "});
    // An upgrade line without a key falls back to the purchase wording and its cut stock: Meat
    // reads "Meat:" either way.
    const bool upgrade = wording_ == Wording::Upgrade && !label.upgradeKey.isEmpty();
    icon.SetSprite(Sprites::GetResourceIcon(*resourceID));
    // The same words and figures as GetCostColor for an upgrade, with the stock cut down for a purchase.
    resource.SetText(upgrade ? label.upgradeKey + ":" : label.purchase.chopped(1));
    required.SetText(" " + Format(amount, "#,##0"));
    // Compares the exact stock, so 1199.6 of 1200 is red even where an upgrade line shows it as
    // 1,200.
    required.SetColor(held < amount ? shortColor : enoughColor);
    stock.SetText(" (" + Format(upgrade ? held : std::floor(held), "#,##0") + ")");
}

// Reuses the lines that exist. Going from two costs to three, the first two lines are set anew and
// At(2) finds none, so one is added; going back to two, Truncate drops the third.
void CostList::SetCosts(const Price& price, RequirementCheck::Wording wording) {
    Truncate(int(price.size()));
    for (int index = 0; const Cost& cost : price) {
        RequirementCheck* line = At(index++);
        (line ? *line : Add()).Set(cost, wording);
    }
}

void CostList::SetBuildingUpgradeCosts(quint8 buildingID, quint8 tier) {
    SetCosts(UpgradeCost(buildingID, tier), RequirementCheck::Wording::Upgrade);
}

} // namespace Tessaryne
