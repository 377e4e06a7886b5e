/*
 * Fills the research screen from the server's messages: tiers and counts come from the packets,
 * while names, costs and unlocks are looked up in the client's own catalogue by line id.
 */
#include "requests/research.h"

#include "catalogue/research_lines.h"
#include "catalogue/text.h"
#include "screens/framework/menu.h"
#include "screens/progression/research_screen.h"

namespace Tessaryne::PacketHandling {
namespace {

ResearchScreen& Screen() {
    return Menu::instance->research;
}

} // namespace

void HandleResearchScreenPacket(const ResearchScreenPacket& data) {
    // The id is taken from the position: line i belongs to researchWireOrder[i], so that table
    // must keep the order in which the server sends the lines.
    for (size_t i = 0; i < data.lines.size(); ++i) {
        const ResearchLineState& line = data.lines[i];
        UpdateResearchScreenText(researchWireOrder[i], line.tier, line.count, line.count2);
    }
    // Comes last, when the rows already hold the new values.
    Screen().Arrived();
}

void HandleSingleResearch(const SendSingleResearch& data) {
    UpdateResearchScreenText(data.researchUpgradeID, data.tier, data.count, data.count2);
}

void UpdateResearchScreenText(quint8 id, quint8 tier, qint16 count, qint16 count2) {
    const ResearchLine* line = FindResearchLine(id);
    ResearchLineEntry* entry = Screen().LineEntry(id);
    if (!line || !entry)
        return;
    entry->HandleUpdatePacket(tier, line->name, count, HasSecondCount(id) ? count2 : noSecondCount, line->resourceCost,
                              line->researchCost, line->unlockedPerTier, line->startingUnlocked, line->addToTier);
}

void HandleSendOneTimeResearch(const SendOneTimeResearch& data) {
    // Only the ids 0 and 1 have an entry to update; higher ones are ignored.
    if (data.researchID <= 1)
        Screen().EconomyEntry(data.researchID)->HandleOneTimeResearchUpdatePacket(data.complete);
}

void HandleComputersMax(const ComputersMaxPacket& data) {
    Screen().researchUpgradesTotalText.SetText("Research Upgrades Done: " + Format(data.totalUpgradesCount));
    Screen().supercomputersMaxText.SetText("Supercomputers Built/Max: " + Format(data.computersBuiltCount) + "/" +
                                           Format(data.computersMaxCount));
}

} // namespace Tessaryne::PacketHandling
