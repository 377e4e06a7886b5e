#pragma once

#include "catalogue/prices.h"
#include "engine/ui/list.h"

namespace Tessaryne {

/// The text of a line of an upgrade's price. `type` is a key such as "CR", "SteelBar" or "Alum.Bar".
QString GetCostColor(const QString& type, double amount);

/// One resource of a price: its picture, the amount in red or green, and the corporation's stock.
/// It draws itself when it is shown. Lay it out with `UiCostLine`.
/// The words, the amount and the stock are labels of their own: a new stock then lays out only its own figures,
/// and a stock that passes the amount changes a colour and no text.
class RequirementCheck : public ui::Group {
public:
    /// Upgrades spell some resources differently, and round the stock instead of cutting it.
    enum class Wording { Purchase, Upgrade };

    explicit RequirementCheck(engine::Object* owner = nullptr, QString name = {});
    ~RequirementCheck() override;

    /// Redraws every visible line, for when the corporation's stocks have changed.
    static void UpdateAll();

    /// Chooses what the line shows, and draws it.
    void Set(Cost cost, Wording wording = Wording::Purchase);
    /// Does nothing if the line already shows this.
    void UpdateText();
    /// The whole line as the player reads it.
    QString Plain() const { return resource.Text() + required.Text() + stock.Text(); }

    /// With none, the text stays as it is.
    std::optional<quint8> resourceID;
    qint32 amount = 0;

    ui::Image icon{this, "icon"};
    /// "SteelBar:", then " 1,200" in red or green, then " (1,199)".
    ui::Label resource{this, "resource"}, required{this, "required"}, stock{this, "stock"};

protected:
    void OnShown() override { UpdateText(); }

private:
    Wording wording_ = Wording::Purchase;
    std::tuple<quint8, qint32, double, Wording> lastDrawn_;
};

/// A whole price, one line for each resource. Lay it out with `UiCostList`.
class CostList : public ui::List<RequirementCheck> {
public:
    using List::List;

    void SetCosts(const Price& price, RequirementCheck::Wording wording = RequirementCheck::Wording::Purchase);
    /// The price of the step from `tier` to the next; no lines if there is none.
    void SetBuildingUpgradeCosts(quint8 buildingID, quint8 tier);
};

} // namespace Tessaryne
