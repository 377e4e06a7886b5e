/*
 * Checks that hiding and showing an object restarts its time: it still shows after 1.6 seconds in
 * all, and is gone at 1.9.
 */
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

} // namespace
} // namespace Tessaryne
