#pragma once

#include "catalogue/game_variables.h"
#include "core/messages/account.h"
#include "requests/send.h"

namespace Tessaryne::PacketHandling {

namespace Code {
inline constexpr quint8 requestLoginData = 2, deleteAccount = 16, videoAdWatched = 20, watchVideo = 21, logOut = 33;
inline constexpr quint8 setDefenseNotifications = 35;
} // namespace Code

// The login screen checks the guard itself before these two, so that it can tell the player.
inline void Login(const QString& username, const QString& password) {
    GameVariables.LoggingInAs(username);
    SendUnguarded(LoginPacket{username, password});
}
inline void Register(const QString& username, const QString& password, const QString& corpName, const QString& starName,
                     const QString& email) {
    SendUnguarded(RegisterPacket{username, password, corpName, starName, email});
}

inline void ResetPassword(const QString& username, const QString& email, const QString& newPassword) {
    Send(PasswordResetPacket{username, email, newPassword});
}
/// The game scene's first request, which the server answers with all the game's data.
inline void RequestLoginData() {
    SendUnguarded(SendByte{Code::requestLoginData});
}

inline void SendLogoutPacket() {
    Send(SendByte{Code::logOut});
}
inline void DeleteAccount() {
    Send(SendByte{Code::deleteAccount});
}
inline void SetDefenseNotifications(quint8 id) {
    Send(SendByteByte{Code::setDefenseNotifications, id});
}
/// Asks for a rewarded video, which the server then orders played.
inline void SendWatchVideoRequest() {
    Send(SendByte{Code::watchVideo});
}
inline void SendVideoAdWatched() {
    Send(SendByte{Code::videoAdWatched});
}

void ExitGame();

void HandleNotification(const NotificationPacket& data);

} // namespace Tessaryne::PacketHandling
