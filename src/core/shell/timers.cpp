/*
 * Runs the periodic resets and the labels for countdown, clock, frame rate and battery. A
 * countdown ticks either through a repeating call, when it runs in the background, or through a
 * routine started when it is shown. Both end in Tick, which acts only while isTicking is set.
 */
#include "core/shell/timers.h"

#include "catalogue/game_variables.h"
#include "catalogue/text.h"
#include "core/connection/main_menu.h"
#include "core/shell/wait.h"
#include "engine/core/world.h"

#include <QLocale>

namespace Tessaryne {

void InGameTimer::OnStart() {
    Repeat(1, 1, [] {
        GameVariables.messagesPerSecond = 0;
        if (MainMenu::instance)
            MainMenu::instance->loginDelay = false;
    });
    Repeat(0.1, 0.1, [] { GameVariables.actionDelay = false; });
}

void TimerTick::SetTimeRemaining(const QString& text, double time, bool ticking) {
    isTicking = ticking;
    myText_ = text;
    secondsRemaining = time;
    SetTimeRemainingText();
}

void TimerTick::StopTimer() {
    // Stopping the routine leaves isTicking set, so the count resumes with the next OnShown. A
    // background timer has no routine, so the flag is cleared instead.
    if (routine_)
        routine_->Stop();
    else
        isTicking = false;
}

void TimerTick::OnStart() {
    if (runsInBackground)
        Repeat(1, 1, [this] { Tick(); });
}

void TimerTick::OnShown() {
    if (!runsInBackground)
        routine_ = Run(OneSecondTimer());
}

engine::Routine TimerTick::OneSecondTimer() {
    // The due time advances by exactly one second, so delays don't add up: a tick due at 5.0 that
    // runs at 5.2 is followed by a wait of 0.8.
    for (double due = engine::Now() + 1;; ++due) {
        co_await engine::Seconds(due - engine::Now());
        Tick();
    }
}

void TimerTick::Tick() {
    if (!isTicking)
        return;
    // From 1 the count drops to 0 and disabledBody is hidden, but the label keeps its old text.
    // The next tick writes the zero and ends the ticking.
    if (secondsRemaining > 0) {
        --secondsRemaining;
    } else {
        SetText(myText_ + SecondsToTimeString(0));
        isTicking = false;
    }
    SetTimeRemainingText();
}

void TimerTick::SetTimeRemainingText() {
    if (secondsRemaining > 0)
        return SetText(myText_ + SecondsToTimeString(secondsRemaining));
    secondsRemaining = 0;
    if (disabledBody)
        disabledBody->Hide();
}

QString TimeOfDay(const QDateTime& time) {
    return QLocale::c().toString(time.time(), "h:mm AP");
}

engine::Routine Clock::ClockTick() {
    for (;;) {
        SetText(TimeOfDay(engine::Device().localTime()));
        co_await Wait::fiveSeconds;
    }
}

void FPSDisplay::OnUpdate() {
    // Moves the average a tenth of the way to the newest frame time, which steadies the number:
    // 0.020 followed by a frame of 0.030 gives 0.021.
    deltaTime_ += (engine::FrameTime() - deltaTime_) * 0.1f;
    if (deltaTime_ > 0)
        SetText(Format(1 / deltaTime_, "0"));
}

void BatteryMeter::OnStart() {
    if (engine::Device().android)
        Repeat(0.1, 10, [this] { SetFill(engine::Device().batteryLevel()); });
    else
        Hide();
}

} // namespace Tessaryne
