#pragma once

#include "engine/core/object.h"

#include <QVector2D>

namespace Tessaryne {

/// The shell of the login and the game scene: notifications, keys and taps.
class GameLogic : public engine::Object {
public:
    GameLogic() { instance = this; }
    static inline engine::Ref<GameLogic> instance;

    /// Replaces the notification that is showing. Special ids 1 to 3 add a button.
    static void SmallNotification(const QString& header, const QString& message, float duration, quint8 specialID = 0);

protected:
    void OnUpdate() override;

private:
    void HandleKeys();
    void HandleClick();
    /// False when the tap was meant for the interface.
    bool Tap(QVector2D position, bool overInterface);
    void OnLowMemory();

    bool lowMemoryReported_ = false;
};

} // namespace Tessaryne
