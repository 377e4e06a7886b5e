#pragma once

#include "engine/core/routine.h"
#include "engine/ui/widgets.h"

namespace Tessaryne {

/// A glow that plays over a shop item while it is shown: its pictures in turn, a tenth of a second each.
class ItemGlowEffect : public ui::Group {
public:
    ItemGlowEffect(engine::Object* owner, QString name);

    ui::Image effectImage{this, "effectImage"};
    const std::vector<QString> cycleSpritesArray;
    bool isPlaying = true;
    quint8 currentCycle = 0;

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    engine::Routine Cycle();

    engine::RoutineHandle cycle_;
};

} // namespace Tessaryne
