/*
 * Takes a limited number of transport events each frame, oldest first, and passes message payloads
 * through Dispatch to the handler registered for their id. Events that Replaced has read ahead
 * wait in ahead_ and are taken before the transport is polled again, which keeps their order.
 * Disconnect resets the connection's state silently, while Drop also calls onDisconnect.
 */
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
    // Events left over from the old connection must not be handled as part of the next one.
    ahead_.clear();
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
        // The event is moved out of the queue, so it stays valid when a handler disconnects and
        // ahead_ is cleared.
        auto event = ahead_.empty() ? world.platform.transport->Poll() : std::optional(std::move(ahead_.front()));
        if (!ahead_.empty())
            ahead_.pop_front();
        if (!event)
            return;
        if (event->kind == Event::Payload) {
            // With left at 3, two more events can still be handled this frame, so Replaced looks
            // at no more than two.
            const bool replaced = Replaced(event->payload, left - 1);
            engine::Guarded("a message handler", [&] { Dispatch(event->payload, replaced); });
        } else if (event->kind == Event::Connected) {
            // Set before sending, as SendPayload discards everything while connected_ is false.
            connected_ = true;
            Send(Ready{});
            pings_ = Repeat(2, 2, [this] { Send(Ping{engine::Now()}); });
        } else {
            Drop("The connection has ended.");
        }
    }
}

void NetworkClient::Dispatch(const QByteArray& payload, bool replaced) {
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
    if (!entry->handle(envelope->body, replaced))
        Drop(line("could not be read"));
}

bool NetworkClient::Replaced(const QByteArray& payload, int within) {
    const auto envelope = OpenEnvelope(payload);
    const std::set<quint16>* replacing = envelope ? registry.ReplacedBy(envelope->id) : nullptr;
    if (!replacing)
        return false;
    // ahead_[0] is the event right after the current one. With one event queued and within at 3,
    // the first pass reads that one and the second polls another into ahead_[1]. A polled event
    // stays queued whatever the result.
    for (int i = 0; i < within; ++i) {
        if (size_t(i) == ahead_.size()) {
            auto next = engine::Device().transport->Poll();
            if (!next)
                return false;
            ahead_.push_back(std::move(*next));
        }
        // Nothing replaces across the end of a connection.
        const Event& later = ahead_[size_t(i)];
        if (later.kind != Event::Payload)
            return false;
        if (const auto next = OpenEnvelope(later.payload); next && replacing->contains(next->id))
            return true;
    }
    return false;
}

void NetworkClient::Drop(const QString& reason) {
    engine::Log(reason);
    // Disconnecting first means that a Connect made from onDisconnect is not undone.
    Disconnect();
    if (onDisconnect)
        onDisconnect();
}

} // namespace Tessaryne
