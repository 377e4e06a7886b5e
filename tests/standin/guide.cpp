#include "requests/guide.h"
#include "requests/account.h"
#include "requests/intro.h"
#include "standin/server.h"

namespace standin {
namespace {

struct Campaign {
    bool newPlayer = false;
    bool introRunning = false;
};

/// A new corporation watches the intro once it is in the game, and meets the ship's AI when the intro is over.
/// The end of a part of the story stands for the missions that lead to the next one, which starts a little later.
const Feature campaign([](Session& session) {
    session.On<RegisterPacket>([&](auto&) { session.State<Campaign>().newPlayer = true; });
    session.OnEnterGame([&] {
        Campaign& campaign = session.State<Campaign>();
        if (std::exchange(campaign.newPlayer, false)) {
            campaign.introRunning = true;
            session.After(1, [&] { session.Send(SendByte{2}); });
        }
    });
    // The end of the intro has the code of closing the battle management screen, which means nothing here.
    session.On(PacketHandling::Code::introDone, [&] {
        if (std::exchange(session.State<Campaign>().introRunning, false))
            session.After(1.5, [&] { session.Send(SendByteShort{9, 1}); });
    });
    session.On<SendByteShort>(PacketHandling::Code::newCampaignID, [&](const SendByteShort& step) {
        static const std::map<qint16, qint16> nextParts{{17, 20}, {46, 50}, {65, 66}, {110, 120}};
        if (const auto next = nextParts.find(step.myShort); next != nextParts.end())
            session.After(2, [&session, id = next->second] { session.Send(SendByteShort{9, id}); });
    });
});

} // namespace
} // namespace standin
