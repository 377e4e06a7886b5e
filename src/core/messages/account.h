/*
 * Defines the messages for accounts, the login screen and notifications, along with the three that
 * the connection uses for itself. They are plain data, and each lists its fields in the order they
 * travel.
 */
#pragma once

#include "core/messages/message.h"

namespace Tessaryne {

struct LoginPacket {
    QString username, password;
    MESSAGE(LoginPacket, username, password)
};

struct RegisterPacket {
    QString username, password, corpname, starname, email;
    MESSAGE(RegisterPacket, username, password, corpname, starname, email)
};

struct PasswordResetPacket {
    QString username, email, newPassword;
    MESSAGE(PasswordResetPacket, username, email, newPassword)
};

// The client compares version with its own, and a difference sets clientUpdateNeeded.
struct LoginScreenPacket {
    QString announcement, version;
    MESSAGE(LoginScreenPacket, announcement, version)
};

/// The answer to a successful login.
struct SceneChangePacket {
    quint8 sceneID = 0;
    MESSAGE(SceneChangePacket, sceneID)
};

struct NotificationPacket {
    QString header, body;
    quint8 specialHandlingID = 0;
    MESSAGE(NotificationPacket, header, body, specialHandlingID)
};

// The connection's own traffic, whose ids are fixed.

struct Ready {
    static constexpr quint16 id = 40252;
    // There is no body: the id alone is the message, sent as soon as the connection is up.
    void Fields(auto&) {}
};

struct Ping {
    static constexpr quint16 id = 33151;
    double clientTime = 0;
    WIRE_FIELDS(clientTime)
};

// NetworkClient discards this by its id, before the body is decoded.
struct Pong {
    static constexpr quint16 id = 10297;
    double clientTime = 0, serverTime = 0;
    WIRE_FIELDS(clientTime, serverTime)
};

} // namespace Tessaryne
