/*
 * Shows a corporation's total level and, for each of four branches, a level, a progress bar and a
 * help button. The constructor creates the branches with their fixed colours and help keys, and
 * Fill then rewrites texts and bars by position.
 */
#include "screens/economy/level_view.h"

#include "catalogue/text.h"

namespace Tessaryne {

LevelView::LevelView(engine::Object* owner, QString name) : Group(owner, std::move(name)) {
    using namespace CustomColors;
    // The order here is the order of the indices in Fill: economy 0, military 1, wealth 2,
    // research 3. A new or moved branch has to change in both places.
    const std::pair<QColor, QString> colorsAndHelp[] = {{yellowMainColor, "economylevel"},
                                                        {redHPBarColor, "militarylevel"},
                                                        {greenHPBarColor, "wealthlevel"},
                                                        {blueResearchColor, "researchlevel"}};
    for (const auto& [color, helpKey] : colorsAndHelp) {
        Branch& branch = branches.Add();
        branch.bar.SetColor(color);
        branch.help.key = helpKey;
    }
    // Has to follow the loop, since Fill uses the branches without checking that they exist.
    Fill(0, {});
}

void LevelView::Fill(quint16 totalLevel, const BranchLevels& levels) {
    const auto fill = [this](int index, const QString& title, quint16 level, float progress) {
        branches.At(index)->text.SetText(title + Format(level));
        branches.At(index)->bar.SetFill(progress);
    };
    corpLevelText.SetText("Corp. Level: " + Format(totalLevel));
    fill(0, "Economy: ", levels.economyLevel, levels.economyPercent);
    fill(1, "Military: ", levels.militaryLevel, levels.militaryPercent);
    fill(2, "Wealth: ", levels.wealthLevel, levels.wealthPercent);
    fill(3, "Research: ", levels.researchLevel, levels.researchPercent);
}

} // namespace Tessaryne
