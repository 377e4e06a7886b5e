#pragma once

#include <QString>

namespace Tessaryne {

/// Where the camera stands in front of an object, and how near it may come, both as its local z.
struct ZoomDistance {
    float distance;
    float zoomInLimit;

    static ZoomDistance GetZoomDistance(const QString& objectName);
};

} // namespace Tessaryne
