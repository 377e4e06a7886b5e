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
    /// For a corporation that keeps its income to itself.
    void Conceal();

    ui::Panel figures{this, "figures"};
    ui::Label revenueText{&figures, "revenueText"}, wagesText{&figures, "wagesText"};
    ui::Label upkeepText{&figures, "upkeepText"}, militaryBudgetText{&figures, "militaryBudgetText"};
    HelpButton revenueHelp{&figures, "revenueHelp", "gdp"}, wagesHelp{&figures, "wagesHelp", "wages"};
    HelpButton budgetHelp{&figures, "budgetHelp", "militarybudget"};
    ui::Choice tabs{&figures, "tabs", {"Materials", "Consumables"}, [this](int) { ChangeTab(); }};
    ui::List<Row> rows{&figures, "rows"};
    ui::Label incomeHiddenMessage{this, "incomeHiddenMessage", "This corporation keeps its income hidden."};

private:
    void ChangeTab();
    void FillRows();

    std::map<quint8, float> incomes_;
};

} // namespace Tessaryne
