/*
 * Holds the one shared set of scroll settings.
 */
#include "engine/ui/scroll_feel.h"

#include <cmath>

namespace ui {

ScrollFeel& ScrollFeel::Instance() {
    static ScrollFeel feel;
    return feel;
}

void ScrollFeel::Set(bool inertia, bool elastic, float sensitivity) {
    inertia_ = inertia;
    elastic_ = elastic;
    // Not a number, infinity and negatives all become 0, the platform's own wheel step.
    sensitivity_ = std::isfinite(sensitivity) && sensitivity > 0 ? sensitivity : 0;
    Q_EMIT changed();
}

} // namespace ui
