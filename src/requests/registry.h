#pragma once

namespace Tessaryne {
class Registry;

namespace PacketHandling {

/// The handler of each typed message.
void RegisterMessages(Registry& registry);
/// The effect of each code of the generic commands.
void RegisterCommands(Registry& registry);

} // namespace PacketHandling
} // namespace Tessaryne
