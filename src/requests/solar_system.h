#pragma once

#include "core/messages/planets.h"
#include "requests/send.h"

namespace Tessaryne::PacketHandling {

namespace Code {
inline constexpr quint8 submitSolarSystemName = 0;
}

inline void SubmitSolarSystemName(const QString& starName) {
    Send(SendByteString{Code::submitSolarSystemName, starName});
}

// Each replaces the shown system whole, in one step.
void HandleSolarSystem(const SolarSystemPacket& data);
void HandleHomeSystemPacket(const HomeSystemPacket& data);

} // namespace Tessaryne::PacketHandling
