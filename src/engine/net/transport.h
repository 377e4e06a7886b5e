#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace engine {

/// Carries whole payloads to and from one server, and never blocks. All news comes through `Poll`.
class Transport {
public:
    struct Event {
        enum Kind { Connected, Payload, Disconnected } kind;
        QByteArray payload;
    };

    virtual ~Transport() = default;
    /// Drops the earlier connection, and all that it had received.
    virtual void Connect(const QString& host, quint16 port) = 0;
    /// Closes the connection without an event.
    virtual void Disconnect() = 0;
    virtual void Send(const QByteArray& payload) = 0;
    virtual std::optional<Event> Poll() = 0;
};

std::shared_ptr<Transport> MakeTcpTransport(int largestFrame);

} // namespace engine
