/*
 * Carries chat, logs, rankings, trades, alliances and parties. Tables are held as parallel vectors
 * and sent through Columns, so entry n of each vector belongs to the same row. Trades reuse Ship
 * and Module from the ships header but send only a few of their members.
 */
#pragma once

#include "core/messages/ships.h"

namespace Tessaryne {

/// One chat line.
struct MessagePacket {
    QString sender, message, reciever;
    quint8 messageType = 0;
    MESSAGE(MessagePacket, sender, message, reciever, messageType)
};

struct TopPlayersPacket {
    quint8 topID = 1;
    std::vector<QString> namesList;
    std::vector<qint64> valueList;

    MESSAGE_NAME(TopPlayersPacket)
    void Fields(auto& io) {
        io(topID);
        // Name n goes with value n, so the two vectors have to be filled together and in the same
        // order.
        io.Columns(namesList, valueList);
    }
};

struct LogsMessagesPacket {
    bool firstMessage = false;
    QString logMessage;
    MESSAGE(LogsMessagesPacket, firstMessage, logMessage)
};

struct TradeScreenPacket {
    bool sender = false;
    QString myName, receivingFromName;
    MESSAGE(TradeScreenPacket, sender, myName, receivingFromName)
};

struct TradedResource {
    /// 0 a material, 1 a ship, 2 a module.
    quint8 tradeType = 0;
    quint8 ID = 0;
    qint32 count = 0;
    // Both members exist whatever the tradeType, but at most one is sent; the other keeps its
    // defaults after reading.
    Ship tradedShip;
    Module tradedModule;

    void Fields(auto& io) {
        // Has to come first, since on reading the branches below test the value just read. Type 0
        // is followed by ID and count, type 1 by three ship fields and type 2 by three module
        // fields; with a type of 3 or more nothing follows.
        io(tradeType);
        if (tradeType == 0)
            io(ID, count);
        else if (tradeType == 1)
            io(tradedShip.shipType, tradedShip.moduleCount, tradedShip.shipLevel);
        else if (tradeType == 2)
            io(tradedModule.moduleID, tradedModule.tier, tradedModule.quality);
    }
};

struct TradeUpdatePacket {
    std::vector<TradedResource> sentResources, receivingResources;
    MESSAGE(TradeUpdatePacket, sentResources, receivingResources)
};

struct AllianceScreenPacket {
    QString allianceName, leaderName;
    std::vector<QString> members;
    bool leader = false;
    MESSAGE(AllianceScreenPacket, allianceName, leaderName, members, leader)
};

struct AllianceMemberData {
    QString name;
    quint8 rank = 0;
    qint16 planets = 0;
    // Unsigned, so it reaches 65535, where planets above stops at 32767.
    quint16 ships = 0;
    qint64 credits = 0;
    MESSAGE(AllianceMemberData, name, rank, planets, ships, credits)
};

struct SendPartyScreen {
    bool isPartyLeader = false;
    quint8 selectedRaidID = 0, currentRaidID = 0;
    bool openToPublic = false;
    std::vector<QString> memberNamesList;
    std::vector<qint32> memberPKList;

    MESSAGE_NAME(SendPartyScreen)
    void Fields(auto& io) {
        io(isPartyLeader, selectedRaidID, currentRaidID, openToPublic);
        // Member n has the name and the key at index n, so removing a member means removing from
        // both vectors.
        io.Columns(memberNamesList, memberPKList);
    }
};

struct SendPublicParties {
    std::vector<QString> leaderNamesList;
    std::vector<quint8> memberCountList, raidIDList;

    MESSAGE_NAME(SendPublicParties)
    void Fields(auto& io) { io.Columns(leaderNamesList, memberCountList, raidIDList); }
};

struct BulletinBoard {
    std::vector<QString> postsArray;

    MESSAGE_NAME(BulletinBoard)
    void Fields(auto& io) { io.template List<qint16>(postsArray); }
};

} // namespace Tessaryne
