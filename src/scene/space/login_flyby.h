#pragma once

#include "engine/space/node.h"

namespace Tessaryne {

class ShipObject;

/// A ship of the login scene that crosses the view in front of the planet, again and again.
class LoginFlyby : public engine::Node {
public:
    /// One of the two ships that may fly by, picked at random.
    static constexpr std::array shipTypes{quint8(13), quint8(15)};
    /// Seconds that one crossing takes, and that pass between two.
    static constexpr double crossing = 14, pause = 9;

    LoginFlyby();

protected:
    void OnUpdate() override;

private:
    ShipObject& ship_;
    // The first crossing is under way when the login screen appears.
    double time_ = crossing * 0.45;
};

} // namespace Tessaryne
