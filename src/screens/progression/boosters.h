#pragma once

#include "core/shell/rewarded_video.h"
#include "core/shell/timers.h"
#include "engine/ui/list.h"
#include "engine/ui/screen.h"
#include "screens/framework/help_box.h"

namespace Tessaryne {

struct BoosterRow : ui::Group {
    void ShowTimeLeft(double seconds);

    std::optional<quint8> boosterID;
    ui::Image icon{this, "icon"};
    ui::Label nameText{this, "nameText"};
    ui::Label descText{this, "descText"};
    /// What is left of the booster, counted down between the server's updates.
    TimerTick minutes{this, "minutes"};
    ui::Button buy{this, "buy", nullptr};
};

/// Boosters of growth, production and research for every planet, and the shield against other players.
class Boosters : public ui::Screen {
public:
    Boosters();

    void OpenBoostersScreen();
    void CloseBoostersScreen();
    void BuyBoosterClicked(quint8 boosterID);
    ui::Image& pvpShieldMinutesIcon() { return rows.At(3)->icon; }

    ui::Button close{this, "close", [this] { CloseBoostersScreen(); }};
    ui::List<BoosterRow> rows{this, "rows"};
    /// Offered only where the device can show adverts.
    ui::Panel videoOffer{this, "videoOffer"};
    ui::Button watchVideo{&videoOffer, "watchVideo", [] { RewardedVideo::RequestVideo(); }};
    HelpButton help{this, "help", "pvpshield"};
};

} // namespace Tessaryne
