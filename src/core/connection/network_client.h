#pragma once

#include "core/messages/commands.h"
#include "core/settings/configuration.h"
#include "engine/core/object.h"

#include <map>

namespace Tessaryne {

enum class Needs { Login, Nothing };

/// Which handler takes each message, and each code of a generic command.
class Registry {
public:
    struct Entry {
        Needs needs;
        /// False when the body cannot be read; the handler is then not called.
        std::function<bool(QByteArrayView body)> handle;
    };

    template <class Message> void On(std::function<void(const Message&)> handler, Needs needs = Needs::Login) {
        entries_[Message::id] = {needs, [handler = std::move(handler)](QByteArrayView body) {
                                     const auto message = Deserialize<Message>(body);
                                     if (message)
                                         handler(*message);
                                     return message.has_value();
                                 }};
    }
    template <class Message> void On(void (*handler)(const Message&), Needs needs = Needs::Login) {
        On<Message>(std::function(handler), needs);
    }

    /// Registers a generic command with its handlers by code. Other codes are ignored.
    template <class Command>
    void Commands(std::map<quint8, void (*)(const Command&)> handlers, Needs needs = Needs::Login) {
        On<Command>(
            [handlers = std::move(handlers)](const Command& command) {
                if (const auto handler = handlers.find(CodeOf(command)); handler != handlers.end())
                    handler->second(command);
            },
            needs);
    }

    const Entry* Find(quint16 id) const { return entries_.contains(id) ? &entries_.at(id) : nullptr; }
    std::vector<quint16> Ids() const {
        std::vector<quint16> ids;
        for (const auto& [id, entry] : entries_)
            ids.push_back(id);
        return ids;
    }

private:
    std::map<quint16, Entry> entries_;
};

/// The connection to the game server: sends messages, and hands those received to their handlers late in each frame.
class NetworkClient : public engine::Object {
public:
    void Connect(const Address& address);
    /// Ends the connection without calling `onDisconnect`.
    void Disconnect();
    bool Connected() const { return connected_; }

    /// Does nothing while not connected, or when the message does not fit the wire.
    template <class Message> void Send(const Message& message) { SendPayload(Serialize(message)); }

    Registry registry;
    /// Cleared only by the end of the connection.
    bool loggedIn = false;
    /// The connection failed, was lost, or was closed over a broken message.
    std::function<void()> onDisconnect;

protected:
    void OnPoll() override;
    void OnRemoved() override { Disconnect(); }

private:
    void SendPayload(const std::optional<QByteArray>& payload);
    void Dispatch(const QByteArray& payload);
    void Drop(const QString& reason);

    bool connected_ = false;
    engine::RoutineHandle pings_;
};

} // namespace Tessaryne
