#pragma once

#include "core/messages/commands.h"
#include "core/settings/configuration.h"
#include "engine/core/object.h"
#include "engine/net/transport.h"

#include <deque>
#include <map>
#include <set>

namespace Tessaryne {

enum class Needs { Login, Nothing };

/// Which handler takes each message, and each code of a generic command.
class Registry {
public:
    struct Entry {
        Needs needs;
        /// False when the body cannot be read; the handler is then not called, nor when `skip` is set.
        std::function<bool(QByteArrayView body, bool skip)> handle;
    };

    template <class Message> void On(std::function<void(const Message&)> handler, Needs needs = Needs::Login) {
        entries_[Message::id] = {needs, [handler = std::move(handler)](QByteArrayView body, bool skip) {
                                     const auto message = Deserialize<Message>(body);
                                     if (message && !skip)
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

    /// Messages of which only the latest counts, such as the solar system on view: one that another of them follows
    /// among the messages handled in the same frame is dropped unhandled, since the later one would undo its work.
    void OnlyTheLatest(std::set<quint16> ids) { latestOnly_.push_back(std::move(ids)); }
    /// Those that a message of this id replaces; none for most.
    const std::set<quint16>* ReplacedBy(quint16 id) const {
        const auto group = std::ranges::find_if(latestOnly_, [id](const auto& ids) { return ids.contains(id); });
        return group == latestOnly_.end() ? nullptr : &*group;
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
    std::vector<std::set<quint16>> latestOnly_;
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
    /// A replaced message is checked as any other, but not handled.
    void Dispatch(const QByteArray& payload, bool replaced);
    /// Whether a later message among the next `within` undoes this one, which reads ahead as far as it must.
    bool Replaced(const QByteArray& payload, int within);
    void Drop(const QString& reason);

    bool connected_ = false;
    /// What has been read ahead of its turn.
    std::deque<engine::Transport::Event> ahead_;
    engine::RoutineHandle pings_;
};

} // namespace Tessaryne
