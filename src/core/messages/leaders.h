/*
 * Describes the leader messages, from the recruit pool to the perks. Serialize and Deserialize
 * both run a struct's Fields, so one listing sets the order for writing and for reading, and both
 * ends have to change together. Leader has no message id, so it travels inside a list, and the two
 * messages that list leaders carry different selections of its fields.
 */
#pragma once

#include "core/messages/message.h"

namespace Tessaryne {

struct Leader {
    qint32 primaryKey = 0;
    QString leaderName;
    /// 0 unemployed, 1 fleet commander, 2 stellar representative.
    quint8 jobStatus = 0;
    quint8 headType = 0, clothesType = 0, commTraitID = 0, repTraitID = 0, level = 0, unspentPoints = 0;
    float expPercent = 0;
    /// The fleet commanded or the star represented.
    QString jobText;

    void Fields(auto& io) {
        io(primaryKey, leaderName, jobStatus, headType, clothesType, commTraitID, repTraitID, level, unspentPoints,
           expPercent);
        // On reading, jobStatus has just been filled by the call above, so it must come before
        // this test. A status of 2 is followed by a text; a status of 3 is not, and jobText stays
        // empty.
        if (jobStatus <= 2)
            io(jobText);
    }
};

struct LeaderRecruitPool {
    std::vector<Leader> leaderArray;
    quint8 numberOfLeaders = 0;

    MESSAGE_NAME(LeaderRecruitPool)
    void Fields(auto& io) {
        // This lambda stands in for Leader's own Fields, so a recruit that is read here keeps the
        // defaults for job, level, points and experience.
        io.List(leaderArray, [&](Leader& recruit) {
            io(recruit.primaryKey, recruit.headType, recruit.clothesType, recruit.commTraitID, recruit.repTraitID,
               recruit.leaderName);
        });
        // Sent as a value of its own; nothing here compares it with the length of the list.
        io(numberOfLeaders);
    }
};

struct LeaderInventory {
    std::vector<Leader> leaderArray;
    quint8 fleetCommanderCount = 0, stellarRepCount = 0;
    MESSAGE(LeaderInventory, leaderArray, fleetCommanderCount, stellarRepCount)
};

struct StellarRep {
    qint32 leaderPrimaryKey = 0;
    QString leaderName;
    quint8 leaderLevel = 0, leaderUnspent = 0, leaderTrait = 0;
    float leaderEXPPercent = 0;
    QString commanding;
    quint8 headType = 0;
    qint16 honorariums = 0;
    qint32 nextHonorariumIn = 0;
    MESSAGE(StellarRep, leaderPrimaryKey, leaderName, leaderLevel, leaderUnspent, leaderTrait, leaderEXPPercent,
            commanding, headType, honorariums, nextHonorariumIn)
};

struct LeaderGained {
    QString leaderName;
    quint8 commTraitID = 0, repTraitID = 0;
    MESSAGE(LeaderGained, leaderName, commTraitID, repTraitID)
};

struct LeaderPerks {
    bool commanderMode = false;
    quint8 level = 0, unspent = 0;
    std::vector<qint16> topPerksArray, middlePerksArray, bottomPerksArray;
    MESSAGE(LeaderPerks, commanderMode, level, unspent, topPerksArray, middlePerksArray, bottomPerksArray)
};

} // namespace Tessaryne
