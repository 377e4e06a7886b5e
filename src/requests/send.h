#pragma once

#include "core/connection/presistant_manager.h"

/// Every request to the server and every handler of its messages, with a header for each feature.
/// A request is fire and forget: any answer arrives later, as messages of its own.
namespace Tessaryne::PacketHandling {

/// Whether a request may go out now. Each call counts against the budget of 5000 a second.
bool CanSendMessage();

template <class Message> void SendUnguarded(const Message& message) {
    if (PresistantManager::instance)
        PresistantManager::instance->networkManager.Send(message);
}

template <class Message> void Send(const Message& message) {
    if (CanSendMessage())
        SendUnguarded(message);
}

} // namespace Tessaryne::PacketHandling
