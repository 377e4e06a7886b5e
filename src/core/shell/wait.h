#pragma once

#include "engine/core/routine.h"

/// The usual lengths for `co_await` and `Object::After`.
namespace Tessaryne::Wait {

inline constexpr engine::Seconds oneFiftiethSecond{0.02}, oneTwentiethSecond{0.05}, oneTenthSecond{0.1},
    oneFifthSecond{0.2}, oneQuarterSecond{0.25}, halfSecond{0.5}, oneSecond{1}, twoSeconds{2}, threeSeconds{3},
    fiveSeconds{5}, tenSeconds{10}, thirtySeconds{30};

} // namespace Tessaryne::Wait
