#pragma once

#include "core/messages/commands.h"
#include "requests/send.h"

namespace Tessaryne::PacketHandling {

namespace Code {
// SendByte. The end of the intro has the code that closing the battle management screen sends too.
inline constexpr quint8 requestIntroBattle = 77, introDone = 104;
} // namespace Code

/// Hands the view from the intro to its scripted battle, and asks the server to start that battle.
void RequestIntroBattle();
inline void IntroDone() {
    Send(SendByte{Code::introDone});
}

} // namespace Tessaryne::PacketHandling
