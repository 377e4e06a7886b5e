/*
 * Holds the widgets for a planet's figures in three panels, one for each tab. Each widget names
 * its panel as its parent, so changing tabs needs only the panels switched. Fill brings in a
 * packet, and SetToLoading covers the time before it.
 */
#pragma once

#include "core/messages/planets.h"
#include "screens/framework/help_box.h"
#include "screens/progression/planet_note.h"
#include "screens/rows/text_lines.h"

namespace Tessaryne {

/// The viewed planet's statistics, people and ownership history, in three tabs. Draw it with `UiPlanetFigures`.
class PlanetFigures : public ui::Group {
public:
    PlanetFigures(engine::Object* owner, QString name);

    // Leaves noteText and ownershipHistoryText as they are, so their content has to be set
    // separately.
    void Fill(const PlanetScreenPacket& data);
    void SetToLoading();

    // The position of an option is the id that PlanetStatsTab compares, so reordering the options
    // means changing that method too.
    ui::Choice tabs{this, "tabs", {"Statistics", "People", "History"}, [this](int id) { PlanetStatsTab(id); }};

    // Members are constructed in the order of declaration, so each panel stands ahead of the
    // widgets that take it as parent.
    ui::Panel planetStatsPanel{this, "planetStatsPanel"};
    ui::Label starNameText{&planetStatsPanel, "starNameText"}, planetNameText{&planetStatsPanel, "planetNameText"};
    ui::Label ownerNameText{&planetStatsPanel, "ownerNameText"}, planetTypeText{&planetStatsPanel, "planetTypeText"};
    ui::Label habitabilityText{&planetStatsPanel, "habitabilityText"};
    ui::Label standardOfLivingText{&planetStatsPanel, "standardOfLivingText"};
    ui::Label habMultiplierText{&planetStatsPanel, "habMultiplierText"};
    ui::Image electricityIcon{&planetStatsPanel, "electricityIcon"}, waterIcon{&planetStatsPanel, "waterIcon"};
    ui::Label electricityText{&planetStatsPanel, "electricityText"}, waterText{&planetStatsPanel, "waterText"};
    ui::Label systemElectricityText{&planetStatsPanel, "systemElectricityText"};
    ui::Label noteText{&planetStatsPanel, "noteText"};
    // Has to stay below noteText, which it is given at construction.
    PlanetNote note{&planetStatsPanel, "note", noteText};
    // Has no action of its own; PlanetScreen's constructor supplies it.
    ui::Button findStar{&planetStatsPanel, "findStar", nullptr};
    HelpButton typeHelp{&planetStatsPanel, "typeHelp", "planettype"};
    HelpButton habitabilityHelp{&planetStatsPanel, "habitabilityHelp", "habitability"};
    HelpButton waterHelp{&planetStatsPanel, "waterHelp", "water"};
    HelpButton electricityHelp{&planetStatsPanel, "electricityHelp", "electricity"};
    HelpButton livingHelp{&planetStatsPanel, "livingHelp", "standardofliving"};
    HelpButton hubHelp{&planetStatsPanel, "hubHelp", "hubmultiplier"};
    HelpButton excessHelp{&planetStatsPanel, "excessHelp", "systemexcess"};

    ui::Panel peoplePanel{this, "peoplePanel"};
    TextLines planetPeople{&peoplePanel, "planetPeople"}, totalPeople{&peoplePanel, "totalPeople"};
    HelpButton populationHelp{&peoplePanel, "populationHelp", "population"};
    HelpButton workersHelp{&peoplePanel, "workersHelp", "workers"};

    ui::Panel planetHistoryPanel{this, "planetHistoryPanel"};
    ui::Label ownershipHistoryText{&planetHistoryPanel, "ownershipHistoryText"};

private:
    void PlanetStatsTab(int id);
    void FillPeople(const PlanetScreenPacket& data);
};

} // namespace Tessaryne
