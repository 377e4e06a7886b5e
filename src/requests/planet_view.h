#pragma once

#include "core/messages/planets.h"
#include "requests/send.h"

namespace Tessaryne::PacketHandling {

namespace Code {
inline constexpr quint8 goToHomeSystem = 12, viewStarterPlanet = 59;
inline constexpr quint8 collectableClicked = 3;
} // namespace Code

inline void GoToHomeSystem() {
    Send(SendByte{Code::goToHomeSystem});
}
inline void ViewStarterPlanet() {
    Send(SendByte{Code::viewStarterPlanet});
}
inline void SendPlanetSelectedPacket(qint32 primaryKey) {
    Send(ClickedPlanetPacket{primaryKey});
}
inline void CollectableClicked(quint8 collectableID, qint32 planetID) {
    Send(SendByteByteInt{Code::collectableClicked, collectableID, planetID});
}

void PlanetDataPacket(const PlanetScreenPacket& data);
void HandlePlanetFleetDataPacket(const PlanetFleetDataPacket& data);
void HandleSelectedFleetPacket(const SelectedFleetPacket& data);
void ShowSelectedFleetName(const QString& name);
void GoToPlanetInSystemByPrimaryKey(qint32 primaryKey);
void RenderSelectedPlanet();

} // namespace Tessaryne::PacketHandling
