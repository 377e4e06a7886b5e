#pragma once

#include <QSizeF>
#include <QVector2D>
#include <algorithm>
#include <vector>

namespace engine {

enum class Key { Return, Escape, Backspace };

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int finger = 0;
    Phase phase = Phase::Began;
    QVector2D position;
    QVector2D delta;
    /// The finger came down on the interface, not on the 3D view.
    bool overInterface = false;
    /// The finger has lifted already; the next frame reports it as ended.
    bool lifted = false;
};

/// What the player did since the last frame. Positions are window pixels from the bottom left.
struct Input {
    QSizeF screen{1920, 1080};
    std::vector<Key> keys;
    /// A text input had the focus when the keys were pressed.
    bool editingText = false;

    QVector2D mouse;
    bool mousePressed = false;
    bool mouseHeld = false;
    /// Wheel notches, positive away from the player.
    float wheel = 0;
    /// The wheel turned, or the button went down, over the interface.
    bool mouseOverInterface = false;

    std::vector<Touch> touches;
    /// How wide a fingertip is, in window pixels, on a touch screen; 0 where a mouse points.
    float fingerPixels = 0;

    bool Pressed(Key key) const { return std::ranges::find(keys, key) != keys.end(); }

    void EndFrame() {
        keys.clear();
        mousePressed = false;
        wheel = 0;
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
        for (Touch& touch : touches) {
            touch.phase = touch.lifted ? Touch::Phase::Ended : Touch::Phase::Stationary;
            touch.delta = {};
        }
    }
};

} // namespace engine
