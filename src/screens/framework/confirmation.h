#pragma once

#include "engine/ui/screen.h"

namespace Tessaryne {

enum class Confirm {
    EraseFleet = 1,
    ScuttleShip,
    DestroyModule,
    UnfleetAllShips,
    DismissLeader,
    UnassignLeader,
    ResetPoints
};

/// The question before an action that cannot be undone.
class ConfirmationScreen : public ui::Screen {
public:
    ConfirmationScreen() : Screen("ConfirmationScreen", ui::Layer::Dialog) {
        no.wayOut = true;
        Await();
    }

    /// `action` holds its own copy of what it acts on, so a list that changes meanwhile cannot misdirect it.
    void OpenConfirmationScreen(Confirm confirmationType, std::function<void()> action);

    ui::Label confirmationHeaderText{this, "header"};
    ui::Label confirmationBodyText{this, "body"};
    ui::Button yes{this, "yes", [this] { ConfirmButtonClicked(); }};
    ui::Button no{this, "no", [this] { Hide(); }};

private:
    void ConfirmButtonClicked();

    std::function<void()> action_;
};

} // namespace Tessaryne
