#pragma once

#include "core/messages/commands.h"
#include "core/messages/planets.h"
#include "engine/net/transport.h"
#include "rig/client_rig.h"

#include <deque>

namespace Tessaryne {

class Menu;

struct FakeTransport : engine::Transport {
    void Connect(const QString& toHost, quint16) override;
    void Disconnect() override;
    void Send(const QByteArray& payload) override { sent.push_back(payload); }
    std::optional<Event> Poll() override;

    bool reachable = true;
    bool open = false;
    QString host;
    std::deque<Event> events;
    std::vector<QByteArray> sent;
};

/// The whole client without a window. Messages go in as bytes, and requests are read back from bytes.
class LoginTest : public ClientRig {
public:
    LoginTest();

    /// Starts the client and runs it until it stands at the login screen, greeted by the server.
    void Launch();
    /// Launches, logs in and loads the game scene, which has no solar system yet.
    void LogIn();
    /// From the login screen the client stands at, logs in with the form and loads the game scene.
    void SubmitLogin();

    /// Delivers a message and runs the frame that handles it.
    template <class Message> void Receive(const Message& message) { ReceiveBytes(Serialize(message).value()); }
    void ReceiveBytes(const QByteArray& payload);

    /// The requests of one class that have left since `ForgetSent`.
    template <class Message> std::vector<Message> Sent() const {
        std::vector<Message> messages;
        for (const QByteArray& payload : transport.sent)
            if (const auto envelope = OpenEnvelope(payload); envelope->id == Message::id)
                messages.push_back(Deserialize<Message>(envelope->body).value());
        return messages;
    }
    template <class Command = SendByte> std::vector<int> SentCodes() const {
        std::vector<int> codes;
        for (const Command& command : Sent<Command>())
            codes.push_back(CodeOf(command));
        return codes;
    }
    void ForgetSent() { transport.sent.clear(); }

    /// Clicks a button, which must be visible, and waits for the button guard to clear.
    void Click(const QString& path);
    void Press(engine::Key key);

    FakeTransport& transport;
};

/// Starts in the game scene, looking at planet 11 of `SmallSystem`, with nothing sent yet.
class GameTest : public LoginTest {
public:
    GameTest();
    static Menu& menu();

    /// The planet 11 with its moon 12, the gas giant 13 and the asteroid 14. "Acme", the player, owns the planet.
    static SolarSystemPacket SmallSystem();
};

} // namespace Tessaryne
