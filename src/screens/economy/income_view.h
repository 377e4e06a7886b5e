#pragma once

#include "core/messages/storage.h"
#include "engine/ui/list.h"
#include "screens/framework/help_box.h"

namespace Tessaryne {

/// The income of one planet or of the whole corporation: the money, and a row for each resource that is gained or
/// used up. Draw it with `UiIncome`.
class IncomeView : public ui::Group {
public:
    struct Row : ui::Group {
        ui::Image icon{this, "icon"};
        ui::Label name{this, "name"};
        ui::Label amount{this, "amount"};
    };

    IncomeView(engine::Object* owner, QString name);

    void Fill(const IncomeMaterialsPacket& data);
    /// For a corporation that keeps its income to itself: the figures and rows go, the tabs and help stay.
    void Conceal();

    ui::Label revenueText{this, "revenueText"}, wagesText{this, "wagesText"};
    ui::Label upkeepText{this, "upkeepText"}, militaryBudgetText{this, "militaryBudgetText"};
    HelpButton revenueHelp{this, "revenueHelp", "gdp"}, wagesHelp{this, "wagesHelp", "wages"};
    HelpButton budgetHelp{this, "budgetHelp", "militarybudget"};
    ui::Choice tabs{this, "tabs", {"Materials", "Consumables"}, [this](int) { ChangeTab(); }};
    ui::List<Row> rows{this, "rows"};
    ui::Label incomeHiddenMessage{this, "incomeHiddenMessage", "This corporation keeps its income hidden."};

private:
    void ChangeTab();
    void FillRows();

    std::map<quint8, float> incomes_;
};

} // namespace Tessaryne
