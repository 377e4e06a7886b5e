/*
 * Plays the other players and the social services: chat, profiles, alliance, parties, rankings,
 * logs, bazaar and trade. Party and Membership hold what a session can change, and their requests
 * update that state and then mostly send the whole screen again through SendParty or SendAlliance.
 * The remaining replies are built from the request and from the fixed list of players, whose order
 * matters because answers pick names by index. Replies that should seem to come from someone else
 * later go through Session::After, so they wait for the session's clock to be advanced.
 */
#include "requests/social.h"
#include "catalogue/materials.h"
#include "requests/bazaar.h"
#include "requests/chat.h"

#include "standin/economy.h"
#include "standin/world.h"

namespace standin {
namespace {

namespace Code = PacketHandling::Code;
namespace Type = PacketHandling::ChatType;

/// Other players, as the chat and the social screens know them.
const QStringList players{"Orrin Vale [TCF]", "Mira Stenholm",     "Dax Korrigan [VOID]",
                          "Lena Achterberg",  "Teodor Ruus [TCF]", "Sable Wren"};

// The number is an index into players, so it must stay below that list's size.
const std::vector<std::pair<int, QString>> galaxyTalk{
    {0, "Anyone selling Titanium Bars? Paying well."}, {2, "Pirates near Alare again, watch your freighters."},
    {1, "Just reached corporation level 20!"},         {3, "<size=200>Can I make this huge?</size>"},
    {4, "Looking for a raid party, 2 spots open."},
};

void SendPlayersOnline(Session& session) {
    // The one added is the session's own corporation, which is listed last: six others make a
    // count of 7.
    QString names = "Playercount: " + QString::number(players.size() + 1);
    for (const QString& player : players)
        names += "\n" + player;
    session.Send(SendByteString{2, names + "\n" + corpName});
}

const Feature chat([](Session& session) {
    session.OnEnterGame([&] {
        for (const auto& [who, text] : galaxyTalk)
            session.Send(MessagePacket{players[who], text, "", Type::galaxy});
        session.Send(
            MessagePacket{"System", "Server maintenance in <color=#F2D318FF>3 hours</color>.", corpName, Type::system});
        session.Send(
            MessagePacket{players[1], "Thanks for the help with the asteroid survey!", corpName, Type::privateLine});
        session.Send(MessagePacket{players[0], "Alliance meeting after the raid.", "", Type::alliance});
        session.Send(MessagePacket{players[5], "Sold 400 Diamond at 95 CR each.", "", Type::bazaar});
        SendPlayersOnline(session);
        session.Send(MessagePacket{"Galactic News", "The Pirate King was sighted near Orion. Stay alert, captains.", "",
                                   Type::news});
    });
    // The server sends every line back, to the sender too.
    session.On<MessagePacket>([&](const MessagePacket& line) {
        // The sender's name is set here, whatever name the client put in its line.
        session.Send(MessagePacket{corpName, line.message, line.reciever, line.messageType});
        // A private line to a named player also gets a reply from that player one second later.
        // The name is copied into the timer because the received message is gone by then.
        if (line.messageType == Type::privateLine && !line.reciever.isEmpty())
            session.After(1, [&session, to = line.reciever] {
                session.Send(MessagePacket{to, "Got it, thanks.", corpName, Type::privateReply});
            });
    });
    session.On<SendByteString>(Code::viewProfile, [&](const SendByteString& request) {
        // Starts from the figures of the session's own corporation; only the name and the alliance
        // are changed.
        CorpWideStats stats = CorporationStats();
        stats.corpName = request.myString;
        stats.allianceName = "The Crimson Fleet";
        session.Send(stats);
        // Other players keep their income to themselves.
        session.Send(SendByte{21});
    });
});

struct Party {
    bool inParty = false, open = false;
    quint8 raid = 1;
};

void SendParty(Session& session) {
    const Party& party = session.State<Party>();
    // Outside a party the screen is replaced by a notice and the list of public parties, so every
    // caller can use this function after a change in either direction.
    if (!party.inParty) {
        session.Send(SendByte{20});
        session.Send(SendPublicParties{{players[0], players[3]}, {3, 8}, {1, 2}});
        return;
    }
    session.Send(SendPartyScreen{true, party.raid, 0, party.open, {corpName, players[1], players[4]}, {7, 31, 52}});
}

struct Membership {
    QString alliance = "The Crimson Fleet";
};

// An empty name stands for having no alliance and gets a different code and no screen.
void SendAlliance(Session& session) {
    const QString& name = session.State<Membership>().alliance;
    if (name.isEmpty())
        return session.Send(SendByte{8});
    session.Send(SendByte{9});
    session.Send(
        AllianceScreenPacket{name,
                             players[0],
                             {players[0] + "-Chairman", corpName + "-Director", players[4] + "-Member", "Lone Wolf"},
                             true});
}

const Feature alliance([](Session& session) {
    session.On(Code::requestAllianceData, [&] {
        SendAlliance(session);
        // Checked again because SendAlliance answers in both cases, while this later message is
        // meant for members only.
        if (!session.State<Membership>().alliance.isEmpty())
            session.After(1, [&] { session.Send(SendByteString{3, players[5]}); });
    });
    // Sends nothing itself; the next request for alliance data reports that there is none.
    session.On(Code::leaveAlliance, [&] { session.State<Membership>().alliance.clear(); });
    session.On<SendByteStringString>(Code::createAlliance, [&](const SendByteStringString& request) {
        // An empty name would be stored too, and SendAlliance would then answer as for no
        // alliance.
        session.State<Membership>().alliance = request.myString1;
        SendAlliance(session);
    });
    session.On<SendByteString>(Code::viewAllianceMember, [&](const SendByteString& request) {
        // Follows the member list in SendAlliance: the chairman is 1, the session's corporation 2
        // and the entry without a title 4. Any other name gets 3.
        const auto rank = quint8(request.myString.startsWith("Orrin")  ? 1
                                 : request.myString == corpName        ? 2
                                 : request.myString.startsWith("Lone") ? 4
                                                                       : 3);
        session.Send(AllianceMemberData{request.myString, rank, 7, 42, 18'250'000});
    });
    session.On(Code::beginLeaveAlliance, [&] { session.Send(SendByte{11}); });
});

const Feature parties([](Session& session) {
    session.On(Code::requestPartyScreen, [&] { SendParty(session); });
    session.On(Code::createParty, [&] {
        session.State<Party>().inParty = true;
        SendParty(session);
    });
    session.On(Code::leaveParty, [&] {
        // The raid and the open flag are kept, so a party made later starts with the last choices.
        session.State<Party>().inParty = false;
        SendParty(session);
    });
    session.On(Code::nextRaid, [&] {
        // Steps through 1 to 4 and back: 3 gives 3 % 4 + 1 = 4, and 4 gives 1.
        session.State<Party>().raid = quint8(session.State<Party>().raid % 4 + 1);
        SendParty(session);
    });
    session.On<SendByteBool>(Code::partyPublic, [&](const SendByteBool& request) {
        session.State<Party>().open = request.myBool;
        SendParty(session);
    });
});

const Feature records([](Session& session) {
    session.On<SendByteByte>(Code::topPlayers, [&](const SendByteByte& request) {
        TopPlayersPacket ranking{request.myByte2, {}, {}};
        for (int i = 0; i < 6; ++i) {
            // The requested ranking shifts the starting name, so the rankings differ in order:
            // ranking 2 begins with players[2], and its fifth place wraps round to players[0].
            ranking.namesList.push_back(players[(i + request.myByte2) % players.size()]);
            ranking.valueList.push_back(qint64(98'765'432) / (i + 1) / request.myByte2);
        }
        session.Send(ranking);
    });
    session.On(Code::requestLogs, [&] {
        // Separates a log's text from the number behind it. The second log has no marker, so the
        // client meets both forms.
        const QChar marker(0x263C);
        session.Send(LogsMessagesPacket{true, "Your fleet Home Guard defeated a pirate raid at New Haven." +
                                                  QString(marker) + "9001"});
        session.Send(LogsMessagesPacket{false, "Research complete: <color=#16C659FF>Orbital Mining II</color>."});
        session.Send(LogsMessagesPacket{false, "Trade with " + players[1] + " completed." + QString(marker) + "0"});
    });
    session.On(Code::requestBulletinBoard, [&] {
        // The author is the last line of a notice. The third one has a misleading line before it,
        // so only the final line break divides text from author.
        session.Send(BulletinBoard{{"Buying Titanium in bulk, message me.\n" + players[0],
                                    "Crimson Fleet is recruiting active pilots!\n" + players[4],
                                    "Selling <b>cheap</b> hulls\nfake author\n" + players[2]}});
    });
});

const Feature bazaar([](Session& session) {
    // The answers below copy this lambda because the local one ends with the install. Its
    // reference to the session stays good, as the session owns the answers.
    const auto send = [&](bool mine, bool cheapest, quint8 resource, bool buying) {
        SendBazaarListings listings{mine, cheapest, {}};
        // Own and cheapest lists vary the resource as 1, 3, 5, 7, 9, while public lists repeat the
        // one asked for. In the own list buying and selling alternate, starting with buying.
        for (int i = 0; i < 5; ++i)
            listings.bazzarListings.push_back({1000 + i, players[i], quint8(mine || cheapest ? 1 + i * 2 : resource),
                                               (buying ? 60 : 40) + i * 3, 250 * (i + 1), mine ? i % 2 == 0 : buying});
        session.Send(listings);
    };
    session.On<SendByteByte>(Code::publicSellListings,
                             [send](auto& request) { send(false, false, request.myByte2, false); });
    session.On<SendByteByte>(Code::publicBuyListings,
                             [send](auto& request) { send(false, false, request.myByte2, true); });
    session.On(Code::myBazaarListings, [send] { send(true, false, 0, false); });
    session.On(Code::cheapestBazaarListings, [send] { send(false, true, 0, false); });
});

const Feature trade([](Session& session) {
    session.On<SendByteString>(Code::requestTrade, [&](const SendByteString& request) {
        session.Send(TradeScreenPacket{true, corpName, request.myString});
        // The other side's offer is a constant, repeated in later updates because an update
        // carries both sides.
        session.Send(TradeUpdatePacket{{}, {{0, Materials::Diamond, 120}}});
    });
    session.On<SendByteByteInt>(Code::addResourceToTrade, [&](const SendByteByteInt& request) {
        // Nothing is remembered between requests, so the player's side holds just the resource of
        // this one.
        session.Send(TradeUpdatePacket{{{0, request.myByte2, request.myInt1}}, {{0, Materials::Diamond, 120}}});
    });
    session.On(Code::acceptTrade, [&] {
        // Acceptance comes in two steps: one code at once, and the second when a second has passed
        // on the session's clock.
        session.Send(SendByte{5});
        session.After(1, [&] { session.Send(SendByte{6}); });
    });
    session.On(Code::cancelTrade, [&] { session.Send(SendByte{7}); });
});

} // namespace
} // namespace standin
