#pragma once

#include <QRectF>

namespace engine {

/// The area that two boxes share, none where they do not meet: how much of one a thing placed over the other hides.
inline double OverlapArea(const QRectF& a, const QRectF& b) {
    const QRectF both = a & b;
    return both.isEmpty() ? 0 : both.width() * both.height();
}

} // namespace engine
