#include "requests/chat.h"

#include "standin/economy.h"
#include "standin/world.h"

namespace standin {
namespace {

namespace Code = PacketHandling::Code;
namespace Type = PacketHandling::ChatType;

/// Other players, as the chat and the social screens know them.
const QStringList players{"Orrin Vale [TCF]", "Mira Stenholm", "Dax Korrigan [VOID]", "Lena Achterberg",
                          "Teodor Ruus [TCF]", "Sable Wren"};

const std::vector<std::pair<int, QString>> galaxyTalk{
    {0, "Anyone selling Titanium Bars? Paying well."},
    {2, "Pirates near Alare again, watch your freighters."},
    {1, "Just reached corporation level 20!"},
    {3, "<size=200>Can I make this huge?</size>"},
    {4, "Looking for a raid party, 2 spots open."},
};

void SendPlayersOnline(Session& session) {
    QString names = "Playercount: " + QString::number(players.size() + 1);
    for (const QString& player : players)
        names += "\n" + player;
    session.Send(SendByteString{2, names + "\n" + corpName});
}

const Feature chat([](Session& session) {
    session.OnEnterGame([&] {
        for (const auto& [who, text] : galaxyTalk)
            session.Send(MessagePacket{players[who], text, "", Type::galaxy});
        session.Send(MessagePacket{"System", "Server maintenance in <color=#F2D318FF>3 hours</color>.", corpName,
                                   Type::system});
        session.Send(MessagePacket{players[1], "Thanks for the help with the asteroid survey!", corpName,
                                   Type::privateLine});
        session.Send(MessagePacket{players[0], "Alliance meeting after the raid.", "", Type::alliance});
        session.Send(MessagePacket{players[5], "Sold 400 Diamond at 95 CR each.", "", Type::bazaar});
        SendPlayersOnline(session);
        session.Send(MessagePacket{"Galactic News", "The Pirate King was sighted near Orion. Stay alert, captains.",
                                   "", Type::news});
    });
    // The server sends every line back, to the sender too.
    session.On<MessagePacket>([&](const MessagePacket& line) {
        session.Send(MessagePacket{corpName, line.message, line.reciever, line.messageType});
        if (line.messageType == Type::privateLine && !line.reciever.isEmpty())
            session.After(1, [&session, to = line.reciever] {
                session.Send(MessagePacket{to, "Got it, thanks.", corpName, Type::privateReply});
            });
    });
    session.On<SendByteString>(Code::viewProfile, [&](const SendByteString& request) {
        CorpWideStats stats = CorporationStats();
        stats.corpName = request.myString;
        stats.allianceName = "The Crimson Fleet";
        session.Send(stats);
    });
});

} // namespace
} // namespace standin
