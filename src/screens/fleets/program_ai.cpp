/*
 * Lets the player choose an ability for each of sixteen slots. Step changes the stored ID and
 * sends it with its slot number, while the icon and the name change only in SetAbility. Storing,
 * applying and resetting the whole configuration are plain requests to the server that touch no
 * row here.
 */
#include "screens/fleets/program_ai.h"

#include "catalogue/ship_types.h"
#include "catalogue/sprites.h"
#include "requests/fleets.h"
#include "screens/fleets/fleet_screen.h"
#include "screens/framework/menu.h"
#include "screens/framework/nav_tabs.h"
#include "screens/framework/screen_id.h"
#include "screens/military/ship_preview.h"

namespace Tessaryne {
namespace {

constexpr int programSlots = 16;

} // namespace

void AIAbilitySetter::SetAbility(quint8 abilityID) {
    currentAbilityID = abilityID;
    abilityIcon.SetSprite(Sprites::GetAbilityIcon(abilityID));
    abilityName.SetText(GetAbilityName(abilityID));
}

void AIAbilitySetter::Step(int step) {
    // An ability outside the cycle steps to its first or its last.
    const auto found = std::ranges::find(aiAbilities, currentAbilityID);
    const int size = int(aiAbilities.size());
    // The added size keeps the dividend from going negative, since % in C++ keeps the sign. With
    // ten abilities, index 9 steps up to (9 + 1 + 10) % 10 = 0 and index 0 steps down to 9. An
    // unknown ability starts from -1 or 10, which lands on 0 or 9.
    const int index = found == aiAbilities.end() ? (step > 0 ? -1 : size) : int(found - aiAbilities.begin());
    currentAbilityID = aiAbilities[size_t((index + step + size) % size)];
    PacketHandling::SendSetAIAbility(slot, currentAbilityID);
}

ProgramAIScreen::ProgramAIScreen() : Screen("ProgramAI") {
    for (int slot = 0; slot < programSlots; ++slot)
        aiAbilitySetters.Add().slot = quint8(slot);
    close.wayOut = true;
    Await();
}

void ProgramAIScreen::OpenProgramAIScreen() {
    Menu& menu = *Menu::instance;
    menu.AddPreviousScreenViewed(ScreenID::ProgramAI);
    PacketHandling::CloseFleetScreen();
    menu.shipPreview.ExitSpaceshipPreview();
    menu.fleetScreen.Hide();
    menu.navTabs.Hide();
    Await();
    PacketHandling::RequestProgramAIScreen();
    Show();
    menu.MenuOpen(true, false, false, false);
    menu.TempHideChat();
}

// Leads to the main view, not back to the fleet screen that opening hid.
void ProgramAIScreen::CloseProgramAIScreen() {
    Hide();
    Menu::instance->MenuOpen(false, false, true, false);
}

void ProgramAIScreen::StoreAIConfig() {
    PacketHandling::StoreAIConfig();
}

void ProgramAIScreen::ApplyStoredAIConfig() {
    PacketHandling::ApplyAIConfig();
}

void ProgramAIScreen::DefaultAIConfig() {
    PacketHandling::DefaultAIConfig();
}

} // namespace Tessaryne
