/*
 * Sends the player's requests for terraforming, custom looks, consumables, planet creation, the
 * list of owned planets, building stats and planet notes, and declares the handlers that take the
 * server's data for those screens. An inline function here wraps a one-byte code, plus its
 * argument if it has one, in a message type that fits, and hands it to Send. The number has
 * meaning only within its message type: 34 in a SendByteByte is requestPlanetsOwnedList, while 34
 * in a SendByte is requestResearchScreen in research.h. Send returns nothing, so a caller cannot
 * tell a dropped request from a sent one.
 */
#pragma once

#include "core/messages/economy.h"
#include "core/messages/planets.h"
#include "requests/planet_view.h"
#include "requests/send.h"

namespace Tessaryne {
class ExtremeCustom;
}

namespace Tessaryne::PacketHandling {

namespace Code {
// SendByte
inline constexpr quint8 applyConsumablesToAllPlanets = 44, requestPlanetCreationScreen = 66,
                        requestConsumablesScreen = 74, requestTerraformingScreen = 83, closeTerraformingScreen = 84,
                        requestExtremeCustomSettings = 91, closePlanetsOwnedList = 93;
// SendByteByte
inline constexpr quint8 createPlanet = 23, openBuildingStatsScreen = 32, planetsOwnedSortMode = 33,
                        requestPlanetsOwnedList = 34;
// SendByteString
inline constexpr quint8 setPlanetNote = 3;
} // namespace Code

inline void RequestTerraformingScreen() {
    Send(SendByte{Code::requestTerraformingScreen});
}
inline void CloseTerraformingScreen() {
    Send(SendByte{Code::closeTerraformingScreen});
}
inline void RequestExtremeCustomSettings() {
    Send(SendByte{Code::requestExtremeCustomSettings});
}
/// Sends the look on the panel for the viewed planet; nothing while its seed is not a 16-bit number.
void ApplyExtremeCustomSettingsToViewedPlanet(const ExtremeCustom& extremeCustom);

inline void RequestConsumablesScreen() {
    Send(SendByte{Code::requestConsumablesScreen});
}
inline void ApplyConsumablesToAllPlanets() {
    Send(SendByte{Code::applyConsumablesToAllPlanets});
}
/// The consumable's id is the command's code.
inline void ConsumableDistributionToggle(quint8 consumableID, bool on) {
    // The id shares the first byte of SendByteBool with partyPublic in social.h, so 22 is already
    // taken there.
    Send(SendByteBool{consumableID, on});
}

inline void RequestPlanetCreationScreen() {
    Send(SendByte{Code::requestPlanetCreationScreen});
}
inline void CreatePlanet(quint8 selectedPlanetToCreate) {
    Send(SendByteByte{Code::createPlanet, selectedPlanetToCreate});
}

// The page is a single byte: 255 is the highest, and 256 would wrap to 0.
inline void RequestPlanetsOwnedList(quint8 pageNumber) {
    Send(SendByteByte{Code::requestPlanetsOwnedList, pageNumber});
}
inline void SendPlanetsOwnedSortMode(quint8 sortMode) {
    Send(SendByteByte{Code::planetsOwnedSortMode, sortMode});
}
inline void ClosePlanetsOwnedList() {
    Send(SendByte{Code::closePlanetsOwnedList});
}
inline void OpenBuildingStatsScreen(quint8 slotID) {
    Send(SendByteByte{Code::openBuildingStatsScreen, slotID});
}
inline void SetPlanetNote(const QString& note) {
    Send(SendByteString{Code::setPlanetNote, note});
}

void HandlePlanetsOwnedScreen(const PlanetsOwnedScreen& data);
void HandlePlanetTerraforming(const PlanetTerraforming& data);
void HandleExtremeCustomSettings(const ExtremeCustomSettings& data);
void HandleConsumablesPacket(const SendConsumablesPacket& data);
/// The tourism level that the distributed consumables give the viewed planet.
void ShowTourismLevel(quint8 tourismLevel);

} // namespace Tessaryne::PacketHandling
