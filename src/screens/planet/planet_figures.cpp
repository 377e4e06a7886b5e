/*
 * Turns a planet's packet into coloured rich text for the statistics and people tabs. The small
 * helpers build the strings, Fill writes the statistics and hands the rest to FillPeople.
 * SetToLoading puts placeholders over the names, the note and the history while the next planet's
 * data is awaited.
 */
#include "screens/planet/planet_figures.h"

#include "catalogue/materials.h"
#include "catalogue/planet_types.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"

namespace Tessaryne {

using namespace CustomColors;

namespace {

// The value may carry markup of its own, so names out of a packet must go through literal() before
// they come here.
QString Titled(const QString& title, const QString& value) {
    return Yellow(title) + " " + Italic(value);
}

/// Red below the first bound, then orange, yellow and green.
QString Banded(int value, std::array<int, 3> bounds, const QString& unit) {
    const QString colors[] = {redColorString, orangeColorString, yellowColorString, greenColorString};
    // upper_bound finds the first bound greater than the value, so a value equal to a bound
    // belongs to the higher band. With {30, 60, 80}, 29 gives index 0 and red, 30 gives 1 and
    // orange, and 80 gives 3 and green. The bounds must ascend.
    return Colored(colors[std::ranges::upper_bound(bounds, value) - bounds.begin()], Format(value) + unit);
}

// Adds no unit, because callers may append a maximum first: 12.5 with 3 educated becomes
// "12.5(3Edu)", and Workers puts the "m" after the whole figure.
QString People(float all, float educated) {
    return Format(all, "0.#") + "(" + Format(educated, "0.#") + "Edu)";
}

QString Workers(const QString& title, const QString& figures) {
    return title + Green(Italic(figures + "m"));
}

// Red begins above the maximum; a count exactly at it stays blue.
QString Tourists(float count, float maximum) {
    return "Tourists: " + Italic(Colored(count > maximum ? redColorString : blueColorString,
                                         Format(count, "0.#") + "/" + Format(maximum, "0.#") + "m"));
}

// A rate of 0 counts as growth and is green. The extra text is coloured along with the rate.
QString Growth(float rate, const QString& more = {}) {
    return (rate < 0 ? Red : Green)(Italic(Format(rate, "0.##") + "m/min" + more));
}

} // namespace

PlanetFigures::PlanetFigures(engine::Object* owner, QString name) : Group(owner, std::move(name)) {
    electricityIcon.SetSprite(Sprites::electricitySprite);
    waterIcon.SetSprite(Sprites::GetResourceIcon(Materials::Water));
    // The empty packet gives each figure a first text, and SetToLoading then covers the blank
    // names. In the other order the blanks would replace the placeholders.
    Fill({});
    SetToLoading();
    PlanetStatsTab(0);
}

// The ids follow the order of the tabs' options, and each of 0, 1 and 2 leaves exactly one panel
// on view.
void PlanetFigures::PlanetStatsTab(int id) {
    planetStatsPanel.SetShown(id == 0);
    peoplePanel.SetShown(id == 1);
    planetHistoryPanel.SetShown(id == 2);
}

// The numeric figures are not reset here; they keep the last planet's values until the next Fill.
void PlanetFigures::SetToLoading() {
    starNameText.SetText("Star Name: <i>Loading...</i>");
    planetNameText.SetText("Planet Name: <i>Loading...</i>");
    ownerNameText.SetText("Owner Name: <i>Loading...</i>");
    noteText.SetText("<i>Loading...</i>");
    ownershipHistoryText.SetText({});
}

void PlanetFigures::Fill(const PlanetScreenPacket& data) {
    starNameText.SetText(Titled("Star Name:", literal(data.starName)));
    planetNameText.SetText(Titled("Planet Name:", literal(data.planetname)));
    ownerNameText.SetText(Titled("Owner Name:", literal(data.ownerName)));
    planetTypeText.SetText(Titled("Planet Type:", GetPlanetNameFromType(data.planetType)));
    habitabilityText.SetText(Titled("Habitability:", Banded(data.habitability, {30, 60, 80}, "%")));
    standardOfLivingText.SetText(Titled("Standard of Living:", Banded(data.standardOfLiving, {15, 30, 45}, {})));
    habMultiplierText.SetText(Titled("Hub Multiplier:", Format(data.hubMultiplier) + "%"));

    const QString load = Format(data.electricityUsed) + "/" + Format(data.electricityMax) + "MW";
    // With 120 used of 100 and 20 missing, the text is ": 120/100MW (-20)" with both parts red.
    // The two tests are separate, so a shortage can also show beside a yellow load.
    electricityText.SetText(
        Yellow(":") + " " + (data.electricityUsed > data.electricityMax ? Red : Yellow)(load) +
        (data.electricityMissing >= 1 ? " " + Red("(-" + Format(data.electricityMissing) + ")") : ""));
    systemElectricityText.SetText("System Excess: " + Format(data.electricitySystemExcess) + "MW");
    waterText.SetText(Titled(":", Colored(data.waterStored <= 0 ? redColorString : blueColorString,
                                          Format(data.waterStored, "0") + "/" + Format(data.waterStorageMax))));
    FillPeople(data);
}

void PlanetFigures::FillPeople(const PlanetScreenPacket& data) {
    planetPeople.SetLines({
        Workers("Workers: ",
                People(data.planetWorkerCount, data.planetEducatedCount) + "/" + Format(data.planetWorkersMax, "0.#")),
        "Growth: " + Growth(data.growthRate, " (+" + Format(data.educatedGrowthRate, "0.##") + "Edu)"),
        Workers("Employed: ", People(data.employedWorkersCount, data.educatedEmployed)),
        Workers("Jobs Open: ", People(data.jobOpenings, data.educatedJobsOpen)),
        Tourists(data.touristCount, data.touristsMax),
        "Tourist Growth: " + Growth(data.touristGrowthRate),
    });
    // Follows the first list's layout with the totals, but has no growth lines and breaks after
    // two of the titles.
    totalPeople.SetLines({
        Workers("Workers:\n",
                People(data.totalWorkersCount, data.educatedTotal) + "/" + Format(data.totalWorkersMax, "0.#")),
        Workers("Employed:\n", People(data.totalWorkersEmployed, data.educatedEmployedTotal)),
        Workers("Jobs Open: ", People(data.totalJobsOpen, data.educatedJobsOpenTotal)),
        Tourists(data.totalTourists, data.totalTouristsMax),
    });
}

} // namespace Tessaryne
