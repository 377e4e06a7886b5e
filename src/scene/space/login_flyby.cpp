#include "scene/space/login_flyby.h"

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "scene/battle/ship_object.h"

namespace Tessaryne {
namespace {

// The course, in the login camera's view: from beyond its left edge to beyond its right, in front of the planet.
const QVector3D from{-44, -10, 72}, to{54, 8, 88};

} // namespace

LoginFlyby::LoginFlyby() : Node("LoginFlyby"), ship_(CreateShipModel(*this, engine::Rnd().Pick(shipTypes))) {
    ship_.HandleEngineSetting();
    ship_.local.scale = engine::Uniform(3.2f);
    // Banked a little, so that the camera sees something of its back as well as its side.
    local.rotation = engine::LookRotation(to - from) * engine::Euler({0, 0, -18});
    local.position = from;
}

void LoginFlyby::OnUpdate() {
    time_ = std::fmod(time_ + engine::FrameTime(), crossing + pause);
    const float along = float(std::min(time_ / crossing, 1.0));
    local.position = from + (to - from) * along;
    ship_.SetShown(time_ < crossing);
}

} // namespace Tessaryne
