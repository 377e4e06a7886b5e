#pragma once

#include "engine/ui/list.h"
#include "engine/ui/screen.h"
#include "screens/framework/help_box.h"

namespace Tessaryne {

/// One perk of a leader's tree, with a pip for each of its levels.
struct LeaderUpgrade : ui::Group {
    /// Levels 0 to 3 finish that many pips; any other level changes nothing.
    void HandlePerkLevel(qint16 perkLevel);
    /// Shows what the perk does for a leader in that role. A perk that the role lacks hides its tile.
    void SetDesc(bool commanderMode);
    void UpgradeClicked() const;

    /// The row of the tree, 0 at the top, and the perk's place in it.
    quint8 perkColumn = 0, perkID = 0;
    ui::Image iconImage{this, "iconImage"};
    ui::Label descText{this, "descText"};
    ui::Image perk1Image{this, "perk1Image"}, perk2Image{this, "perk2Image"}, perk3Image{this, "perk3Image"};
    ui::Button upgrade{this, "upgrade", [this] { UpgradeClicked(); }};
};

struct PerkRow : ui::Group {
    ui::Label nameText{this, "nameText"};
    ui::List<LeaderUpgrade> tiles{this, "tiles"};
};

struct LevelRequirement : ui::Group {
    ui::Label text{this, "text"};
};

/// The perk tree of one leader, as a fleet commander or as a stellar representative.
class LeaderPerksScreen : public ui::Screen {
public:
    LeaderPerksScreen();

    void ViewLeaderPerks(qint32 primaryKey);
    void CloseLeaderPerksScreen();
    /// Each list gives the levels of one row's perks, in order; extra levels are ignored, missing ones leave the tile.
    void UpdatePerksScreen(bool commanderMode, quint8 level, quint8 unspent, const std::vector<qint16>& topPerksArray,
                           const std::vector<qint16>& middlePerksArray, const std::vector<qint16>& bottomPerksArray);
    void EnableFleetCommPerksMode();
    void EnableStellarRepPerksMode();

    qint32 lastViewedLeaderID = 0;
    bool perkScreenEnteredFromFleetScreen = false;

    ui::Label perkScreenTitleText{this, "perkScreenTitleText"};
    ui::Button close{this, "close", [this] { CloseLeaderPerksScreen(); }};
    ui::Label perkScreenLevelText{this, "perkScreenLevelText"};
    ui::Label perkScreenUnspentText{this, "perkScreenUnspentText"};
    ui::Button resetPoints{this, "resetPoints", nullptr};
    ui::List<LevelRequirement> perkTreeLevelReqTextArray{this, "requirements"};
    ui::List<PerkRow> rows{this, "rows"};
    ui::Label leaderPerksCommOnly{this, "commOnly", "Commander perks help the fleet that the leader commands."};
    ui::Label leaderPerksRepOnly{this, "repOnly", "Representative perks help the system that the leader governs."};
    HelpButton help{this, "help", "perks"};

private:
    bool inventoryWaiting_ = false;

    void SetRequirements(const std::array<const char*, 3>& branches, const QString& lastTile);
};

} // namespace Tessaryne
