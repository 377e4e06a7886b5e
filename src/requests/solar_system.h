#pragma once

#include "core/messages/planets.h"
#include "requests/send.h"

namespace Tessaryne::PacketHandling {

// Each replaces the shown system whole, in one step.
void HandleSolarSystem(const SolarSystemPacket& data);
void HandleHomeSystemPacket(const HomeSystemPacket& data);

} // namespace Tessaryne::PacketHandling
