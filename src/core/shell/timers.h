#pragma once

#include "engine/ui/widgets.h"

namespace Tessaryne {

/// Clears the send budget every second and the button guard every tenth of one.
class InGameTimer : public engine::Object {
protected:
    void OnStart() override;
};

/// A label that counts down between the server's updates.
class TimerTick : public ui::Label {
public:
    using ui::Label::Label;

    void SetTimeRemaining(const QString& text, double time, bool ticking);
    /// Halts the count until the label is next shown. To halt it for good, clear `isTicking`.
    void StopTimer();

    /// Keeps counting while hidden. Set it before the label is first shown.
    bool runsInBackground = false;
    bool isTicking = false;
    double secondsRemaining = 0;
    /// Hidden when the count reaches zero.
    engine::Object* disabledBody = nullptr;

protected:
    void OnStart() override;
    void OnShown() override;

private:
    engine::Routine OneSecondTimer();
    void Tick();
    void SetTimeRemainingText();

    QString myText_;
    std::optional<engine::RoutineHandle> routine_;
};

/// The time of day as "h:mm tt".
QString TimeOfDay(const QDateTime& time);

class Clock : public ui::Label {
public:
    using ui::Label::Label;

protected:
    void OnShown() override { Run(ClockTick()); }

private:
    engine::Routine ClockTick();
};

class FPSDisplay : public ui::Label {
public:
    using ui::Label::Label;

protected:
    void OnUpdate() override;

private:
    float deltaTime_ = 0;
};

/// Shown on Android only.
class BatteryMeter : public ui::Image {
public:
    using ui::Image::Image;

protected:
    void OnStart() override;
};

} // namespace Tessaryne
