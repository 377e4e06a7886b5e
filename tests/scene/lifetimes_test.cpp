#include "rig/game_test.h"

#include "scene/feedback/lifetimes.h"

namespace Tessaryne {
namespace {

using Lifetimes = GameTest;
using engine::Object;

TEST_F(Lifetimes, EachShowingGetsItsFullTime) {
    Object& effect = world.Scene().Add<Object>();
    effect.Add<DisableAfterSeconds>();
    Advance(0.8);
    effect.Hide();
    effect.Show();
    Advance(0.8);
    EXPECT_TRUE(effect.Shown());
    Advance(0.3);
    EXPECT_FALSE(effect.Shown());
}

TEST_F(Lifetimes, AnEffectGoesWhenItsTimeIsUpOrItIsHidden) {
    Object& holder = world.Scene().Add<Object>();
    const engine::Ref<Object> brief = &holder.Add<Object>(), lasting = &holder.Add<Object>();
    brief->Add<DestroyAfterSeconds>(1.f);
    lasting->Add<DestroyAfterSeconds>();
    Advance(1.1);
    EXPECT_FALSE(brief);
    EXPECT_TRUE(lasting);
    holder.Hide();
    EXPECT_FALSE(lasting);
    EXPECT_TRUE(holder.Children().empty());
}

} // namespace
} // namespace Tessaryne
