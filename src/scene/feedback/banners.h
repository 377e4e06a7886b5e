#pragma once

#include "engine/ui/screen.h"

namespace Tessaryne {

/// A line of text that takes itself down, or is tapped away.
class Banner : public ui::Screen {
public:
    Banner(QString name, double seconds) : Screen(std::move(name), ui::Layer::Notice), seconds_(seconds) {}

    /// Replaces what shows and starts the time afresh.
    void Display(const QString& message, const QColor& color = {});
    /// Takes the banner down now, and its timer with it.
    void CloseButton();

    ui::Label textBody{this, "textBody"};
    ui::Button close{this, "close", [this] { CloseButton(); }};

private:
    double seconds_;
    engine::RoutineHandle hiding_;
};

/// The short status line across the game screen.
class OneLineNotification : public Banner {
public:
    OneLineNotification() : Banner("OneLineNotification", 3) {}
    /// `color` is an id from 1 to 5.
    void DisplayNotification(const QString& message, quint8 color);
};

/// The server's broadcasts. A text that replaces another does not get more time.
class CenterMsgHandler : public ui::Screen {
public:
    CenterMsgHandler() : Screen("CenterMessage", ui::Layer::Notice) {}

    void Display(const QString& message);
    void CloseMessage();

    ui::Label centerText{this, "centerText"};
    ui::Button close{this, "close", [this] { CloseMessage(); }};
    /// How long a message stays, in seconds.
    float messageDuration = 10;

protected:
    void OnShown() override;
};

} // namespace Tessaryne
