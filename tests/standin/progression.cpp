/*
 * Answers the research, mission and leader requests of a session. Research tiers live in Progress
 * and leaders in Staff, both made per connection by Session::State at first use, so a change made
 * by one answer shows in the next. Mission and booster replies are built afresh from constants and
 * remember nothing. Leader requests change Staff first and then send the affected screen again
 * through SendInventory or SendRepresentative, so the client sees the state after the change.
 */
#include "catalogue/server_values.h"
#include "requests/leaders.h"
#include "requests/missions.h"
#include "requests/research.h"

#include "standin/economy.h"
#include "standin/world.h"

namespace standin {
namespace {

namespace Code = PacketHandling::Code;

/// The tiers that the corporation has reached, by research line.
struct Progress {
    // A line that has no entry counts as tier 1 in both answers below.
    std::map<quint8, quint8> tiers{{0, 3}, {1, 4}, {3, 2}, {17, 1}, {101, 2}, {103, 1}, {150, 1}, {155, 4}};
};

qint16 CountOf(quint8 line) {
    return qint16((line * 7 + 3) % 11);
}

const Feature research([](Session& session) {
    session.On(Code::requestResearchScreen, [&] {
        const Progress& progress = session.State<Progress>();
        ResearchScreenPacket screen;
        for (size_t i = 0; i < screen.lines.size(); ++i) {
            const quint8 line = researchWireOrder[i];
            // Reads without adding: an entry made here would change tiers.size(), which is sent
            // below as part of the computer figures.
            const quint8 tier = progress.tiers.contains(line) ? progress.tiers.at(line) : 1;
            screen.lines[i] = {tier, CountOf(line), HasSecondCount(line) ? qint16(CountOf(line) / 2) : noSecondCount};
        }
        session.Send(screen);
        session.Send(SendOneTimeResearch{0, true});
        session.Send(SendOneTimeResearch{1, false});
        // Starts at 8 + 46 = 54 and grows by one when a line without an entry gets its first
        // upgrade.
        session.Send(ComputersMaxPacket{4, 9, qint16(progress.tiers.size() + 46)});
    });
    session.On<SendByteByte>(Code::researchUpgrade, [&](auto& request) {
        auto& tiers = session.State<Progress>().tiers;
        const quint8 line = request.myByte2;
        const quint8 tier = tiers[line] = quint8((tiers.contains(line) ? tiers[line] : 1) + 1);
        session.Send(SendSingleResearch{line, tier, CountOf(line), qint16(CountOf(line) / 2)});
        session.Send(SendByte{28});
    });
});

const Feature missions([](Session& session) {
    session.On(Code::requestMissions, [&] {
        MissionsCompletePacket done{.daily1 = false, .piratesToGo = 3};
        std::fill_n(done.tutorials1To19.begin(), 14, true);
        done.tutorials21To33[3] = true;
        session.Send(done);
    });
    session.OnEnterGame([&] { session.Send(BoosterTimerUpdate{0, 5400, 0, 86400, false}); });
    const std::vector<quint8> boosters = ServerValues("boosters", 4);
    // The position in the list, not the code itself, picks the effect: 0 sets growth, 1
    // production, and later ones research, with 3 also marked as cooling down. The answer copies i
    // because the loop variable is gone when it runs.
    for (size_t i = 0; i < boosters.size(); ++i)
        session.On(boosters[i], [&session, i] {
            // Starts from the same figures as on entering the game, so using a second booster
            // shows the first one's timer back at its starting value.
            BoosterTimerUpdate update{0, 5400, 0, 86400, false};
            (i == 0 ? update.growthSeconds : i == 1 ? update.productionSeconds : update.researchSeconds) = 7200;
            if (i == 3)
                update.coolingDown = true;
            session.Send(update);
            session.Send(SendByte{3});
        });
});

/// The corporation's leaders, and those who would join it.
struct Staff {
    std::vector<Leader> recruits{
        {301, "Mira Okonkwo", 0, 108, 0, 2, 5},
        {302, "Tomas Brandt", 0, 37, 0, 8, 1},
        {303, "Yuki Tanaka", 0, 124, 0, 4, 9},
    };
    // The job texts are the ones that the hire and assign answers below write for statuses 1, 2
    // and 0.
    std::vector<Leader> leaders{
        {201, "Rhea Castellan", 1, 112, 0, 0, 7, 12, 2, 0.64f, "Home Guard"},
        {202, "Orin Vale", 2, 43, 0, 6, 4, 8, 0, 0.21f, "Sirius"},
        {203, "Ilse Marr", 0, 57, 0, 3, 10, 3, 1, 0, "Unemployed"},
    };
    qint16 honorariums = 14;
    LeaderPerks perks{false, 8, 2, {3, 1, 0, 0, 2}, {1, 0, 2}, {0, 0, 0, 1}};
};

void SendInventory(Session& session, quint8 jobStatus) {
    const Staff& staff = session.State<Staff>();
    LeaderInventory inventory{{}, 1, 1};
    // Leaders with status 0 appear in both the commander and the representative inventory, since
    // they are free for either post.
    for (const Leader& leader : staff.leaders)
        if (leader.jobStatus == jobStatus || leader.jobStatus == 0)
            inventory.leaderArray.push_back(leader);
    session.Send(inventory);
}

void SendRepresentative(Session& session) {
    const Staff& staff = session.State<Staff>();
    // The first match is enough, because assignRep leaves at most one leader with status 2.
    const auto serving = std::ranges::find(staff.leaders, quint8(2), &Leader::jobStatus);
    if (serving == staff.leaders.end())
        return session.Send(StellarRep{.honorariums = staff.honorariums, .nextHonorariumIn = 125000});
    session.Send(StellarRep{serving->primaryKey, serving->leaderName, serving->level, serving->unspentPoints,
                            serving->repTraitID, serving->expPercent, "Sirius", serving->headType, staff.honorariums,
                            125000});
}

const Feature leaders([](Session& session) {
    session.On(Code::requestLeaderRecruits, [&] {
        const Staff& staff = session.State<Staff>();
        session.Send(LeaderRecruitPool{staff.recruits, quint8(staff.leaders.size())});
    });
    session.On(Code::requestCommanderInventory, [&] { SendInventory(session, 1); });
    session.On(Code::requestRepInventory, [&] { SendInventory(session, 2); });
    session.On(Code::requestStellarRep, [&] { SendRepresentative(session); });
    // Both codes do the same: the recruit joins without a post, and a separate assign request
    // gives one.
    for (const quint8 code : {Code::hireCommander, Code::hireRep})
        session.On<SendByteInt>(code, [&session](auto& request) {
            Staff& staff = session.State<Staff>();
            const auto recruit = std::ranges::find(staff.recruits, request.myInt, &Leader::primaryKey);
            // A hired recruit leaves the pool, so asking for the same key again ends here without
            // an answer.
            if (recruit == staff.recruits.end())
                return;
            // Copied before the erase, which makes the iterator invalid.
            Leader hired = *recruit;
            staff.recruits.erase(recruit);
            hired.jobStatus = 0;
            hired.level = 1;
            hired.jobText = "Unemployed";
            staff.leaders.push_back(hired);
            session.Send(LeaderGained{hired.leaderName, hired.commTraitID, hired.repTraitID});
            session.Send(LeaderRecruitPool{staff.recruits, quint8(staff.leaders.size())});
        });
    session.On<SendByteInt>(Code::assignRep, [&](auto& request) {
        // One pass fills the post and frees its former holder, so two representatives never serve
        // together. If 202 serves and 203 is asked for, 202 drops to status 0. A key that matches
        // no leader leaves the post empty, and the answer is then the short form.
        for (Leader& leader : session.State<Staff>().leaders)
            if (leader.primaryKey == request.myInt) {
                leader.jobStatus = 2;
                leader.jobText = "Sirius";
            } else if (leader.jobStatus == 2) {
                leader.jobStatus = 0;
                leader.jobText = "Unemployed";
            }
        SendRepresentative(session);
    });
    session.On<SendByteInt>(Code::assignCommander, [&](auto& request) {
        // Other leaders keep their status here, so several can be commanders at once.
        for (Leader& leader : session.State<Staff>().leaders)
            if (leader.primaryKey == request.myInt) {
                leader.jobStatus = 1;
                leader.jobText = "Home Guard";
            }
        SendInventory(session, 1);
    });
    session.On<SendByteInt>(Code::viewLeaderPerks, [&](auto& request) {
        Staff& staff = session.State<Staff>();
        const auto leader = std::ranges::find(staff.leaders, request.myInt, &Leader::primaryKey);
        // The commander of the home fleet is not in the list.
        staff.perks.commanderMode = leader == staff.leaders.end() || leader->jobStatus == 1;
        session.Send(staff.perks);
    });
    session.On<SendByteByteByte>(Code::buyLeaderPerk, [&](auto& request) {
        // One set of perks serves all leaders, so a point spent while viewing one shows on the
        // others.
        LeaderPerks& perks = session.State<Staff>().perks;
        auto& row = request.myByte2 == 0   ? perks.topPerksArray
                    : request.myByte2 == 1 ? perks.middlePerksArray
                                           : perks.bottomPerksArray;
        if (perks.unspent == 0 || request.myByte3 >= 13)
            return;
        // The rows start shorter than 13 entries. Growing the row first makes any index up to 12
        // valid and fills the new entries with zero, while the counts already there stay.
        row.resize(13);
        ++row[request.myByte3];
        --perks.unspent;
        session.Send(perks);
    });
    session.On<SendByteShort>(Code::spendHonorariums, [&](auto& request) {
        qint16& honorariums = session.State<Staff>().honorariums;
        // Stops at zero: from 14, spending 5 leaves 9 and spending 20 leaves 0.
        honorariums = qint16(std::max(0, honorariums - request.myShort));
        SendRepresentative(session);
    });
});

} // namespace
} // namespace standin
