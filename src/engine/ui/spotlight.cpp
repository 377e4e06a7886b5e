/*
 * Changes the marked widget and tells the layout to follow.
 */
#include "engine/ui/spotlight.h"

namespace ui {

void Spotlight::Aim(ui::Widget* target) {
    target_ = target;
    Q_EMIT changed();
}

} // namespace ui
