/*
 * Answers one session's account requests with fixed packets and keeps no state, so logging in,
 * registering and resetting a password can come in any order. The login screen goes out on Ready,
 * and a login leads straight to a scene change without a look at the name or password.
 */
#include "requests/account.h"
#include "standin/server.h"

namespace standin {
namespace {

const Feature account([](Session& session) {
    session.On<Ready>([&](auto&) {
        session.Send(
            LoginScreenPacket{"<b>This is the stand-in server</b>, not the game.\n\nIt accepts any username and "
                              "password, and answers from a small canned world. It has no rules and keeps nothing.",
                              "1.0"});
    });
    // Both times in the reply are the client's own, so no server clock enters into it.
    session.On<Ping>([&](const Ping& ping) { session.Send(Pong{ping.clientTime, ping.clientTime}); });
    session.On<LoginPacket>([&](auto&) { session.Send(SceneChangePacket{2}); });
    session.On<RegisterPacket>([&](auto&) { session.Send(SendByteNonAuth{1}); });
    // Asked for a rewarded video, the server orders one played.
    session.On(PacketHandling::Code::watchVideo, [&] { session.Send(SendByte{4}); });
    session.On(PacketHandling::Code::deleteAccount, [&] {
        session.Send(NotificationPacket{"Delete Account", "The stand-in server has no account to delete."});
    });
    session.On<PasswordResetPacket>([&](auto&) {
        session.Send(
            NotificationPacket{"Password Reset", "The stand-in server has no accounts, so any password works."});
    });
});

} // namespace
} // namespace standin
