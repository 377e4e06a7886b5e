#pragma once

#include "engine/core/world.h"

namespace Tessaryne::MyMath {

/// `chance` is in percent.
inline bool ChanceSuccess(float chance) {
    return chance >= 100 || (chance > 0 && chance / 100 >= engine::Rnd().Value());
}

} // namespace Tessaryne::MyMath
