#pragma once

#include "core/messages/social.h"
#include "requests/send.h"

#include <QDateTime>

namespace Tessaryne::PacketHandling {

namespace Code {
// SendByte
inline constexpr quint8 clearMessages = 48;
// SendByteString
inline constexpr quint8 viewProfile = 4;
} // namespace Code

/// The message types of chat lines.
namespace ChatType {
inline constexpr quint8 galaxy = 0, privateLine = 1, alliance = 2, centre = 3, galaxyUntimed = 4, system = 5,
                        privateReply = 6, bazaar = 7, battle = 8, news = 9;
} // namespace ChatType

inline void SendChatMessage(const QString& senderName, const QString& message, const QString& recieverName,
                            quint8 chatMode) {
    Send(MessagePacket{senderName, message, recieverName, chatMode});
}
inline void ClearMessages() {
    Send(SendByte{Code::clearMessages});
}
inline void ViewProfile(const QString& viewingName) {
    Send(SendByteString{Code::viewProfile, viewingName});
}

/// Files a line by its type, keeps it, and draws it if its channel is on.
void HandleMessagePacket(const MessagePacket& data);
/// Draws one line at the bottom of the chat.
void CreateChatMessage(const QString& message, const QString& sender, const QString& reciever,
                       const QDateTime& timestamp, quint8 messageType);
/// Draws a line of the client's own on the system channel. It is not kept.
void SystemMessage(const QString& message);

} // namespace Tessaryne::PacketHandling
