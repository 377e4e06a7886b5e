#pragma once

#include "engine/ui/list.h"
#include "engine/ui/screen.h"
#include "screens/framework/cost_line.h"
#include "screens/framework/help_box.h"

namespace Tessaryne {

/// One research line, or one of the one-time economy researches, which show only whether they are done.
struct ResearchEntry : ui::Group {
    void HandleUpdatePacket(quint8 tier, const QString& unlockedName, qint16 currentCount, qint16 currentCount2,
                            qint32 resourceCost, qint32 researchCost, quint8 unlockedPerTier, quint8 startingUnlocked,
                            qint16 addToTier);
    /// False at the line's cap.
    static bool CanBeUpgraded(const QString& unlockedName, quint8 tier);
    void HandleOneTimeResearchUpdatePacket(bool complete);

    quint8 upgradeID = 0;
    ui::Image icon{this, "icon"};
    ui::Label nameText{this, "nameText"};
    ui::Label tierText{this, "tierText"};
    ui::Label effectText{this, "effectText"};
    ui::Label nextEffectText{this, "nextEffectText"};
    RequirementCheck resourceCostScript{this, "resourceCost"};
    RequirementCheck researchCostScript{this, "researchCost"};
};

/// A research line's row, which offers the next tier.
struct ResearchLineEntry : ResearchEntry {
    ui::Button upgrade{this, "upgrade", nullptr};
};

/// Where the corporation raises its limits on structures, ships and land units, one tier at a time.
class ResearchScreen : public ui::Screen {
public:
    ResearchScreen();

    void OpenResearchScreen();
    void CloseResearchScreen();
    void UpgradeHeadquarters(quint8 upgradeID);
    /// The row of a research line; none for an id that is not one.
    ResearchLineEntry* LineEntry(quint8 id) const;
    ResearchEntry* EconomyEntry(quint8 researchID) const { return economyList.At(researchID); }

    ui::Button close{this, "close", [this] { CloseResearchScreen(); }};
    ui::Choice tabs{
        this, "tabs", {"Structure Limits", "Economy", "Ship Limits", "Land Unit Limits"}, [this](int) { ShowTab(); }};
    ui::List<ResearchLineEntry> civilianList{this, "civilianList"};
    ui::List<ResearchEntry> economyList{this, "economyList"};
    ui::List<ResearchLineEntry> shipsList{this, "shipsList"};
    ui::List<ResearchLineEntry> landUnitsList{this, "landUnitsList"};
    ui::Label researchUpgradesTotalText{this, "researchUpgradesTotalText"};
    ui::Label supercomputersMaxText{this, "supercomputersMaxText"};
    HelpButton help{this, "help", "research"};

private:
    void ShowTab();
};

} // namespace Tessaryne
