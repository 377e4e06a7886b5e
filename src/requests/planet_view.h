/*
 * Sends what the player does with planets, such as selecting, stepping, renaming or colonizing,
 * and declares the handlers that show the server's planet and fleet data. Requests that name a
 * planet carry its key; the others are a bare code, so a command such as NextPlanetLeft relies on
 * the server knowing which planet is viewed. planet_management.h includes this header and adds to
 * the same Code namespace, so the constant names of the two must not clash.
 */
#pragma once

#include "core/messages/planets.h"
#include "requests/send.h"

namespace Tessaryne::PacketHandling {

namespace Code {
// Sent in a SendByte.
inline constexpr quint8 goToHomeSystem = 12, viewStarterPlanet = 59;
// Two message types: collectableClicked goes in a SendByteByteInt, renamePlanet in a
// SendByteIntString.
inline constexpr quint8 collectableClicked = 3, renamePlanet = 1;
// These go in a SendByte again, so their numbers must differ from the two home and starter codes.
inline constexpr quint8 requestPlanetInfo = 4, closeBuildingSlotsScreen = 5, nextPlanetLeft = 13, nextPlanetRight = 14,
                        requestPlanetData = 15, pirateViewedPlanet = 42, rushPlanetCreation = 69,
                        openDestroyScreen = 71;
// Sent in a SendByteInt.
inline constexpr quint8 goToPlanetByPrimaryKey = 25;
} // namespace Code

inline void GoToHomeSystem() {
    Send(SendByte{Code::goToHomeSystem});
}
inline void ViewStarterPlanet() {
    Send(SendByte{Code::viewStarterPlanet});
}
// ClickedPlanetPacket is a message type of its own, so it needs no code.
inline void SendPlanetSelectedPacket(qint32 primaryKey) {
    Send(ClickedPlanetPacket{primaryKey});
}
inline void CollectableClicked(quint8 collectableID, qint32 planetID) {
    Send(SendByteByteInt{Code::collectableClicked, collectableID, planetID});
}
inline void RequestPlanetInfo() {
    Send(SendByte{Code::requestPlanetInfo});
}
inline void CloseBuildingSlotsScreen() {
    Send(SendByte{Code::closeBuildingSlotsScreen});
}
inline void NextPlanetLeft() {
    Send(SendByte{Code::nextPlanetLeft});
}
inline void NextPlanetRight() {
    Send(SendByte{Code::nextPlanetRight});
}
inline void RequestPlanetData() {
    Send(SendByte{Code::requestPlanetData});
}
inline void PirateViewedPlanet() {
    Send(SendByte{Code::pirateViewedPlanet});
}
inline void RushPlanetCreation() {
    Send(SendByte{Code::rushPlanetCreation});
}
inline void OpenDestroyScreen() {
    Send(SendByte{Code::openDestroyScreen});
}
inline void ColonizePlanet(qint32 planetID, const QString& planetName) {
    Send(ColonizePlanetPacket{planetID, planetName});
}
/// Takes the view to a planet anywhere; the server answers with its system.
inline void GoToPlanetByPrimaryKey(qint32 primaryKey) {
    Send(SendByteInt{Code::goToPlanetByPrimaryKey, primaryKey});
}
inline void RenamePlanet(qint32 primaryKey, const QString& planetName) {
    Send(SendByteIntString{Code::renamePlanet, primaryKey, planetName});
}

void PlanetDataPacket(const PlanetScreenPacket& data);
void HandlePlanetFleetDataPacket(const PlanetFleetDataPacket& data);
void HandleSelectedFleetPacket(const SelectedFleetPacket& data);
void HandleAsteroidMass(const AsteroidMass& data);
void ShowSelectedFleetName(const QString& name);
void SelectPlanetByPrimaryKey(qint32 primaryKey);
void GoToPlanetInSystemByPrimaryKey(qint32 primaryKey);
void RenderSelectedPlanet();

} // namespace Tessaryne::PacketHandling
