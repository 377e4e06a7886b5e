/*
 * Runs a looping coroutine while the group is shown and stops it on hiding. The frame index is
 * kept, so the glow resumes where it left off.
 */
#include "screens/starmap/item_glow.h"

#include "core/shell/wait.h"

namespace Tessaryne {
namespace {

std::vector<QString> GlowSprites() {
    std::vector<QString> sprites;
    for (int frame = 0; frame < 8; ++frame)
        sprites.push_back("Icons/Glow/frame" + QString::number(frame));
    return sprites;
}

} // namespace

ItemGlowEffect::ItemGlowEffect(engine::Object* owner, QString name)
    : Group(owner, std::move(name)), cycleSpritesArray(GlowSprites()) {
    effectImage.SetSprite(cycleSpritesArray.front());
}

void ItemGlowEffect::OnShown() {
    isPlaying = true;
    // Two runs at once would both advance currentCycle and skip frames.
    cycle_.Stop();
    cycle_ = Run(Cycle());
}

void ItemGlowEffect::OnHidden() {
    isPlaying = false;
    cycle_.Stop();
}

engine::Routine ItemGlowEffect::Cycle() {
    while (isPlaying) {
        effectImage.SetSprite(cycleSpritesArray.at(currentCycle));
        co_await Wait::oneTenthSecond;
        // Frame 7 is followed by (7 + 1) % 8 = 0.
        currentCycle = quint8((currentCycle + 1) % cycleSpritesArray.size());
    }
}

} // namespace Tessaryne
