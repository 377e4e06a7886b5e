#pragma once

#include "engine/ui/screen.h"
#include "screens/economy/income_view.h"
#include "screens/economy/level_view.h"
#include "screens/rows/text_lines.h"

namespace Tessaryne {

/// A corporation's figures and income, which the server keeps sending while they are on view.
class CorpStatsScreen : public ui::Screen {
public:
    CorpStatsScreen();

    /// Opens on the player's own corporation.
    void OpenCorpStatsScreen();
    void CloseCorpStatsScreen();
    void OpenMoreDataMode();
    void OpenCorpStatsMode();

    void Display(const CorpWideStats& data);
    /// Closes the screen, or stops the figures that are on their way to it, and tells the server.
    void StopUpdates();
    /// On view, or asked for and shown as soon as its first figures arrive.
    bool Open() const { return Shown() || awaitingFigures_; }
    void ShowMoreData(const MoreDataPacket& data);
    void ShowIncomeVisibility(quint8 setting);
    /// Another player's profile hides the controls that are the owner's.
    bool ShowsOwnCorporation() const { return moreDataButton.Shown(); }

    ui::Label corpNameText{this, "corpNameText"}, allianceNameText{this, "allianceNameText"};
    LevelView levels{this, "levels"};
    IncomeView income{this, "income"};
    ui::Choice incomeVisibilityDropdown{this,
                                        "incomeVisibilityDropdown",
                                        {"Income: everyone", "Income: alliance only", "Income: only me"},
                                        [this](int index) { IncomeVisibilityDropdown(index); }};

    ui::Panel corpStatsMode{this, "corpStatsMode"};
    TextLines holdings{&corpStatsMode, "holdings"}, people{&corpStatsMode, "people"}, forces{&corpStatsMode, "forces"};
    ui::Button moreDataButton{&corpStatsMode, "moreDataButton", [this] { OpenMoreDataMode(); }};

    ui::Panel moreDataMode{this, "moreDataMode"};
    TextLines lifetime{&moreDataMode, "lifetime"}, victories{&moreDataMode, "victories"};
    ui::Button statsButton{&moreDataMode, "statsButton", [this] { OpenCorpStatsMode(); }};

    ui::Button close{this, "close", [this] { CloseCorpStatsScreen(); }};

private:
    void IncomeVisibilityDropdown(int index);
    void TakeOverView();
    void SetMoreDataShown(bool shown);

    const std::vector<quint8> visibilitySettings_;
    bool awaitingFigures_ = false;
};

} // namespace Tessaryne
