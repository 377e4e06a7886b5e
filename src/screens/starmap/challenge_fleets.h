#pragma once

#include "engine/ui/list.h"
#include "engine/ui/screen.h"

#include <QJsonValue>

namespace Tessaryne {

struct ChallengeFleetEntry : ui::Group {
    /// `definition` is a record of assets/Data/challenge_fleets.json.
    void Fill(const QJsonValue& definition);
    void ViewChallengeFleet() const;
    void FightChallengeFleet() const;

    quint8 challengeID = 0;
    ui::Label nameText{this, "nameText"};
    ui::Image icon{this, "icon"};
    ui::Label levelReqText{this, "levelReqText"};
    ui::Label rewardText{this, "rewardText"};
    ui::Image rewardIcon{this, "rewardIcon"};
    ui::Panel completeCheck{this, "completeCheck"};
    ui::Button view{this, "view", [this] { ViewChallengeFleet(); }};
    ui::Button fight{this, "fight", [this] { FightChallengeFleet(); }};
};

/// Fixed computer fleets to look at and to fight. The server says which are beaten, and how many tries are left.
class ChallengeFleetManager : public ui::Screen {
public:
    ChallengeFleetManager();

    void OpenChallengeFleetScreen();
    void CloseChallengeFleetScreen();
    void MarkComplete(const std::deque<bool>& complete);
    void ShowLimit(quint8 challengesLeft, qint16 minutesWaited);

    ui::Button close{this, "close", [this] { CloseChallengeFleetScreen(); }};
    ui::List<ChallengeFleetEntry> entries{this, "entries"};
    ui::Label challengeFleetLimitText{this, "limitText"};
    ui::Button challengeFleetLimitResetButton;
};

} // namespace Tessaryne
