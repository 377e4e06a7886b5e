#pragma once

#include "engine/space/node.h"

#include <QColor>
#include <QVector2D>

namespace engine {

/// The scene's point of view. It draws even while an object above it is hidden.
class Camera : public Node {
public:
    Camera();

    /// The camera made last.
    static inline Ref<Camera> main;

    /// Vertical, in degrees. It widens on narrow windows, so that all of a 16:9 picture stays in view.
    float FieldOfView() const;
    /// `pixel` is measured from the bottom left of the window.
    Ray RayThrough(QVector2D pixel) const;
    /// x and y run from 0 to 1 across the window from its bottom left; z is the distance in front of the camera.
    QVector3D Project(QVector3D worldPoint) const;
    bool Sees(QVector3D centre, float radius) const;
    /// The same for a centre given in the camera's own axes.
    bool SeesLocal(QVector3D centre, float radius) const;

    float fieldOfView = 60;
    float nearClip = 0.1f;
    float farClip = 12000;
    /// The light that reaches the side of things that faces away from the sun.
    QColor ambient{26, 28, 36};

private:
    /// Half the width and height of the view at a distance of 1.
    QVector2D Spread() const;
};

/// Parallel light along the node's forward axis. The last visible one lights the scene.
class Light : public Node {
public:
    using Node::Node;
    QColor color = Qt::white;
};

} // namespace engine
