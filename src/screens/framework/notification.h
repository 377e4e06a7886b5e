/*
 * Declares a single panel that is reused for each notice, so a new one overwrites the text, button
 * and timer of the last.
 */
#pragma once

#include "engine/ui/screen.h"

namespace Tessaryne {

/// The one pop-up notification. Raise it through `GameLogic::SmallNotification`.
class Notification : public ui::Screen {
public:
    Notification() : Screen("Notification", ui::Layer::Notice) { specialButton.SetShown(false); }

    void Display(const QString& title, const QString& message, float duration, quint8 specialID);

    ui::Label header{this, "header"};
    ui::Label body{this, "body"};
    ui::Button specialButton{this, "specialButton", [this] { NotificationSpecialButton(); }};
    ui::Button close{this, "close", [this] { Hide(); }};

private:
    void NotificationSpecialButton();

    // The special id of the latest notice; 0, like other ids without a table entry, means no
    // button.
    quint8 currentMode_ = 0;
    engine::RoutineHandle notificationCoroutine_;
};

} // namespace Tessaryne
