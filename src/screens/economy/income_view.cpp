/*
 * Shows the income of a planet or a corporation, and can hide it again. Fill writes the money
 * labels and stores the resource incomes by ID; FillRows then builds the rows of the current tab
 * from that store. Because the store outlives the packet, ChangeTab can redraw without asking for
 * new data.
 */
#include "screens/economy/income_view.h"

#include "catalogue/materials.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "scene/audio/button_audio.h"
#include "screens/economy/menu_text.h"

namespace Tessaryne {
namespace {

// The colour follows the sign of the raw income, while the number shown is multiplied by
// incomeFactor: 2.5 becomes a green 30.00, or +30.00 with `plus`.
QString IncomeText(float income, std::string_view pattern, bool plus = false) {
    using namespace CustomColors;
    return Colored(income > 0   ? greenColorString
                   : income < 0 ? redColorString
                                : whiteColorString,
                   (plus && income > 0 ? "+" : "") + Format(income * incomeFactor, pattern));
}

} // namespace

IncomeView::IncomeView(engine::Object* owner, QString name) : Group(owner, std::move(name)) {
    Fill({});
}

// Whole-corporation data is shown in whole numbers with the upkeep; a planet's has two decimals, a
// plus on gains in revenue and budget, and no upkeep.
void IncomeView::Fill(const IncomeMaterialsPacket& data) {
    const std::string_view pattern = data.global ? "#,##0" : "#,##0.00";
    revenueText.SetText(IncomeText(data.revenue, pattern, !data.global));
    wagesText.SetText(IncomeText(data.wages, pattern));
    upkeepText.SetText(IncomeText(data.upkeep, pattern));
    upkeepText.SetShown(data.global);
    militaryBudgetText.SetText(IncomeText(data.militaryBudget, pattern, !data.global));
    // The packet carries no IDs: position i belongs to the resource at materialsWireOrder[i], so
    // both must keep the same order.
    for (size_t i = 0; i < data.incomes.size(); ++i)
        incomes_[materialsWireOrder[i]] = data.incomes[i];
    FillRows();
    // Undoes an earlier Conceal. Upkeep is left out because its visibility was settled above.
    for (ui::Label* figure : {&revenueText, &wagesText, &militaryBudgetText})
        figure->Show();
    rows.Show();
    incomeHiddenMessage.Hide();
}

// The stored incomes stay, so a change of tab still refills the rows while they are hidden.
void IncomeView::Conceal() {
    for (ui::Label* figure : {&revenueText, &wagesText, &upkeepText, &militaryBudgetText})
        figure->Hide();
    rows.Hide();
    incomeHiddenMessage.Show();
}

void IncomeView::ChangeTab() {
    ButtonAudio::PlayChangeTabSound();
    FillRows();
    rows.ScrollToTop();
}

void IncomeView::FillRows() {
    // Rows are rewritten in place, so that an update leaves the list where it was scrolled to.
    int count = 0;
    for (const auto& [id, income] : incomes_) {
        // Tab 0 takes the IDs below Water and tab 1 those from Water up. On tab 1 an ID below
        // Water gives false != true and is skipped.
        if (income == 0 || (id >= Materials::Water) != (tabs.Index() == 1))
            continue;
        Row* shown = rows.At(count);
        Row& row = shown ? *shown : rows.Add();
        row.icon.SetSprite(Sprites::GetResourceIcon(id));
        row.name.SetText(Materials::Name(id));
        row.amount.SetText(IncomeText(income, "#,##0.00"));
        ++count;
    }
    // Drops what is left of a longer list: after five rows, a fill that needs three cuts the last
    // two.
    rows.Truncate(count);
}

} // namespace Tessaryne
