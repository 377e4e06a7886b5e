#include "requests/fleets.h"

#include "catalogue/game_variables.h"
#include "screens/fleets/fleet_list.h"
#include "screens/fleets/fleet_screen.h"
#include "screens/fleets/program_ai.h"
#include "screens/fleets/quick_select.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"

namespace Tessaryne::PacketHandling {

void RequestFleetDataFromID(qint32 fleetID) {
    GameVariables.viewingFleetID = fleetID;
    Send(SendByteInt{Code::requestFleetData, fleetID});
}

void CompleteEraseFleet(qint32 erasingFleetID) {
    if (!GameVariables.BeginAction() || erasingFleetID == 0)
        return;
    Send(SendByteInt{Code::eraseFleet, erasingFleetID});
    // The viewed fleet becomes the selected one, unless it is the fleet erased: then neither names a fleet that is
    // gone, and the fleet tab and the main view's selected fleet ask for nothing.
    if (GameVariables.viewingFleetID == erasingFleetID)
        GameVariables.viewingFleetID = 0;
    const qint32 wasSelected = GameVariables.selectedFleetID;
    GameVariables.selectedFleetID = GameVariables.viewingFleetID;
    if (GameVariables.selectedFleetID == wasSelected)
        return;
    // The main view follows the new selection with what the fleet list knows of it.
    const Fleet* fleet = Menu::instance->fleetList.FindFleet(GameVariables.selectedFleetID);
    if (fleet && GameVariables.selectedFleetID != 0)
        Menu::instance->mainView.ShowSelectedFleet(fleet->fleetName, fleet->combatPower);
    else
        Menu::instance->mainView.ShowSelectedFleet("None");
}

void HandleFleetListEntry(const FleetEntryPacket& data) {
    Menu::instance->fleetList.HandleEntry(data);
}

void HandleFleetScreenPacket(const FleetScreenPacket& data) {
    Menu::instance->fleetScreen.Fill(data);
}

void HandleQuickSelectFleetsList(const QuickSelectFleetsList& data) {
    Menu::instance->quickSelect.Fill(data);
}

void HandleSendProgramAIScreen(const SendProgramAIScreen& data) {
    ProgramAIScreen& screen = Menu::instance->programAI;
    for (int slot = 0; slot < screen.aiAbilitySetters.Size(); ++slot)
        screen.aiAbilitySetters.At(slot)->SetAbility(data.abilityList[size_t(slot)]);
    screen.Arrived();
}

} // namespace Tessaryne::PacketHandling
