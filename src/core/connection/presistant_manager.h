#pragma once

#include "core/connection/network_client.h"
#include "core/messages/account.h"

namespace Tessaryne {

/// Keeps the connection across scenes, follows the server's scene orders and watches the login.
class PresistantManager : public engine::Object {
public:
    PresistantManager();
    static inline engine::Ref<PresistantManager> instance;

    /// Gives a login 30 seconds to reach the game, in place of any earlier attempt's.
    void StartLoginTimeout();
    /// Removes the login screen, whose overlay has covered the game scene until now.
    static void LoginDone();

    NetworkClient& networkManager = Add<NetworkClient>();
    bool clientUpdateNeeded = false;
    /// The server's greeting, kept for later login screens of the same run.
    std::optional<LoginScreenPacket> loginScreenInfoRecieved;

private:
    void StartPacketHandlers();
    void HandleLoginScreenPacket(const LoginScreenPacket& message);
    void HandleSceneChange(const SceneChangePacket& message);
    void ClientDisconnect();
    engine::Routine LoginTimeout();

    engine::RoutineHandle loginTimeout_;
};

} // namespace Tessaryne
