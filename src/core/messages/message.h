#pragma once

#include "engine/net/wire.h"

#include <optional>
#include <string_view>

/// Lists a record's fields in wire order.
#define WIRE_FIELDS(...)                                                                                               \
    void Fields(auto& io) {                                                                                            \
        io(__VA_ARGS__);                                                                                               \
    }
/// Makes a struct a message. Its name is its identity on the wire, so it can never change.
#define MESSAGE_NAME(Name) static constexpr quint16 id = ::Tessaryne::MessageID("Tessaryne." #Name);
#define MESSAGE(Name, ...) MESSAGE_NAME(Name) WIRE_FIELDS(__VA_ARGS__)

namespace Tessaryne {

constexpr quint16 MessageID(std::string_view fullName) {
    quint32 hash = 23;
    for (const char letter : fullName)
        hash = hash * 31 + quint32(letter);
    return quint16(hash);
}

/// The payload of a message: its id, then its fields. None when a string or a list is too long for the wire.
template <class Message> std::optional<QByteArray> Serialize(Message message) {
    wire::Writer writer;
    writer.Fixed(Message::id);
    message.Fields(writer);
    return writer.Ok() ? std::optional(writer.Bytes()) : std::nullopt;
}

/// Reads the bytes that follow a payload's id. Bytes beyond the last field are ignored.
template <class Message> std::optional<Message> Deserialize(QByteArrayView body) {
    wire::Reader reader(body);
    Message message{};
    message.Fields(reader);
    return reader.Ok() ? std::optional(std::move(message)) : std::nullopt;
}

struct Envelope {
    quint16 id;
    QByteArrayView body;
};

/// Splits a payload, which must outlive the result. None when it is too short to hold an id.
inline std::optional<Envelope> OpenEnvelope(QByteArrayView payload) {
    if (payload.size() < 2)
        return std::nullopt;
    return Envelope{quint16(quint8(payload[0]) | quint8(payload[1]) << 8), payload.sliced(2)};
}

} // namespace Tessaryne
