/*
 * Each showing writes the same three values into one shared instance and logs it.
 */
#include "scene/feedback/scroll_views.h"

#include "engine/core/log.h"
#include "engine/ui/scroll_feel.h"

namespace Tessaryne {

void ChangeObjectOfType::OnShown() {
    ui::ScrollFeel::Instance().Set(true, true, 50);
    engine::Log("It Ran");
}

} // namespace Tessaryne
