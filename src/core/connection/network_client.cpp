#include "core/connection/network_client.h"

#include "core/messages/account.h"
#include "core/shell/scenes.h"
#include "engine/core/log.h"
#include "engine/net/transport.h"

namespace Tessaryne {

using Event = engine::Transport::Event;

void NetworkClient::Connect(const Address& address) {
    Disconnect();
    engine::Device().transport->Connect(address.host, address.port);
}

void NetworkClient::Disconnect() {
    engine::Device().transport->Disconnect();
    connected_ = loggedIn = false;
    pings_.Stop();
}

void NetworkClient::SendPayload(const std::optional<QByteArray>& payload) {
    if (connected_ && payload)
        engine::Device().transport->Send(*payload);
}

void NetworkClient::OnPoll() {
    const engine::World& world = engine::World::Current();
    // What follows a scene order is meant for the new scene, so it waits for the next frame.
    for (int left = config.messagesPerFrame; left > 0 && world.UpcomingScene() == world.SceneIndex(); --left) {
        const auto event = world.platform.transport->Poll();
        if (!event)
            return;
        if (event->kind == Event::Payload) {
            engine::Guarded("a message handler", [&] { Dispatch(event->payload); });
        } else if (event->kind == Event::Connected) {
            connected_ = true;
            Send(Ready{});
            pings_ = Repeat(2, 2, [this] { Send(Ping{engine::Now()}); });
        } else {
            Drop("The connection has ended.");
        }
    }
}

void NetworkClient::Dispatch(const QByteArray& payload) {
    const auto envelope = OpenEnvelope(payload);
    if (!envelope)
        return Drop("Received a frame without an id.");
    if (envelope->id == Pong::id)
        return;
    const auto line = [&](const char* what) { return QString("Message %1 %2.").arg(envelope->id).arg(what); };
    const Registry::Entry* entry = registry.Find(envelope->id);
    if (!entry)
        return engine::Log(line("has no handler"));
    if (entry->needs == Needs::Login && !loggedIn)
        return Drop(line("arrived before login"));
    if (entry->needs == Needs::Login && !InGameScene())
        return engine::Log(line("arrived outside the game"));
    if (!entry->handle(envelope->body))
        Drop(line("could not be read"));
}

void NetworkClient::Drop(const QString& reason) {
    engine::Log(reason);
    Disconnect();
    if (onDisconnect)
        onDisconnect();
}

} // namespace Tessaryne
