/*
 * Builds a chart of four production stages in the constructor, from a fixed table of building ids
 * and the building data file. Each id becomes an entry under its stage, whose text Trade() derives
 * from that building's JSON. Opening and closing only swap the chart with the building list, so
 * its content is never rebuilt.
 */
#include "screens/progression/building_tree.h"

#include "catalogue/materials.h"
#include "catalogue/sprites.h"
#include "engine/storage/assets.h"
#include "screens/buildings/building_list.h"
#include "screens/framework/menu.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace Tessaryne {
namespace {

struct Stage {
    const char* title;
    std::vector<quint8> buildings;
};

const std::array<Stage, 4> treeStages{{
    {"Gather", {101, 112, 114, 116, 4, 2, 103, 17, 19}},
    {"Refine", {102, 113, 104, 105, 108, 14, 15, 16, 18}},
    {"Manufacture", {107, 117, 106, 115, 118, 5, 109, 20, 111}},
    {"Finish", {10, 110, 6}},
}};

/// What a building makes, and what it consumes where its information screen says so.
QString Trade(const QJsonObject& building) {
    // The capture ends at a line break or a "<", so "Requires Resources: A, B<br>" yields "A, B".
    static const QRegularExpression needs("Requires Resources: ([^\\n<]*)");
    const QJsonObject income = building.value("income").toObject();
    QStringList made;
    for (const QJsonValue id : income.value("byMode").toArray())
        made.push_back(Materials::Name(quint8(id.toInt())));
    // The single "effect" inside "income" counts only when "byMode" gave no names; a missing
    // "byMode" reads as an empty array.
    if (made.isEmpty() && income.contains("effect"))
        made.push_back(Materials::Name(quint8(income.value("effect").toInt())));
    const auto match = needs.match(building.value("effect").toString());
    // Six names are still listed; seven become "one of 7 kinds, chosen by its mode".
    const QString makes =
        made.size() > 6 ? "one of " + QString::number(made.size()) + " kinds, chosen by its mode" : made.join(", ");
    return (match.hasMatch() ? "Needs: " + match.captured(1) + "\n" : QString()) + "Makes: " + makes;
}

} // namespace

BuildingTree::BuildingTree() : Screen("BuildingTree") {
    const QJsonObject buildings = engine::assets::Json("Data/buildings.json").object();
    for (const Stage& stage : treeStages) {
        TreeStage& column = stages.Add();
        column.titleText.SetText(stage.title);
        for (const quint8 id : stage.buildings) {
            // The file is keyed by the id as decimal text, such as "101". An id it lacks gives an
            // empty object, and so an entry with no name and nothing after "Makes: ".
            const QJsonObject building = buildings.value(QString::number(id)).toObject();
            TreeBuilding& entry = column.buildings.Add();
            entry.icon.SetSprite(Sprites::GetBuildingIcon(id, 0));
            entry.nameText.SetText(building.value("name").toString());
            entry.needsText.SetText(Trade(building));
        }
    }
}

void BuildingTree::OpenBuildingTree() {
    Menu::instance->buildingList.Hide();
    Show();
}

void BuildingTree::CloseBuildingTree() {
    Menu::instance->buildingList.Show();
    Hide();
}

} // namespace Tessaryne
