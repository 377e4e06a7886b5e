#pragma once

#include "engine/core/object.h"

#include <QQuaternion>
#include <QVector3D>
#include <optional>

/// Game space is left-handed: x right, y up, z forward. Angles are degrees, applied z, x, y.
namespace engine {

class Model;

inline constexpr QVector3D right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};

inline QVector3D Uniform(float size) {
    return {size, size, size};
}

/// `vector` turned by `rotation`, as Qt's product gives it. Qt's is out of line and goes through two quaternion
/// products, while poses are composed many times for each model in a frame.
inline QVector3D Rotated(const QQuaternion& rotation, QVector3D vector) {
    const QVector3D axis = rotation.vector();
    const float w = rotation.scalar();
    return (w * w - QVector3D::dotProduct(axis, axis)) * vector + 2 * QVector3D::dotProduct(axis, vector) * axis +
           2 * w * QVector3D::crossProduct(axis, vector);
}

QQuaternion Euler(QVector3D degrees);
/// Each angle from 0 to 360.
QVector3D Angles(const QQuaternion& rotation);
/// Turns forward along `direction`, keeping up as near `upwards` as it can.
QQuaternion LookRotation(QVector3D direction, QVector3D upwards = up);

struct Pose {
    QVector3D position;
    QQuaternion rotation;
    QVector3D scale{1, 1, 1};

    QVector3D ToWorld(QVector3D point) const { return position + Rotated(rotation, scale * point); }
    QVector3D ToLocal(QVector3D point) const { return Rotated(rotation.conjugated(), point - position) / scale; }
    Pose operator*(const Pose& child) const {
        return {ToWorld(child.position), rotation * child.rotation, scale * child.scale};
    }
};

/// An object with a place in 3D space.
class Node : public Object {
public:
    using Object::Object;

    Node* AsNode() override { return this; }
    const Node* AsNode() const override { return this; }
    /// The node as a drawn model, or none: the same cheap test for the walk that mirrors the scene each frame.
    virtual Model* AsModel() { return nullptr; }

    /// Keeps the world pose.
    void SetParent(Object* parent) override;

    /// The world pose, measured from `origin`. An origin nearby keeps small things precise far from the centre.
    Pose WorldPose(QVector3D origin = {}) const;
    QVector3D Position() const { return WorldPose().position; }
    QQuaternion Rotation() const { return WorldPose().rotation; }
    void SetPosition(QVector3D position);
    void SetRotation(const QQuaternion& rotation);

    void LookAt(QVector3D target);
    /// Moves to `position` and looks at `target`, as the two calls would, finding the pose above only once.
    void PlaceFacing(QVector3D position, QVector3D target);
    /// Turns about the node's own axes.
    void Rotate(QVector3D degrees);
    /// Swings the node round a world axis through `centre`, turning it as it goes.
    void RotateAround(QVector3D centre, QVector3D axis, float degrees);
    /// Moves along the node's own axes, in world units.
    void Translate(QVector3D offset) { SetPosition(Position() + Rotation() * offset); }

    /// The pose relative to the nearest node above.
    Pose local;
    int layer = 0;
    /// Half the size, on each own axis, of the ellipsoid that rays hit. Zero for no collider.
    QVector3D collider;

protected:
    /// The world pose of the nearest node above, for moves that would otherwise look it up more than once.
    Pose ParentPose(QVector3D origin = {}) const;
};

/// Something a node does every frame. Hiding the behaviour switches it off.
class Behaviour : public Object {
public:
    using Object::Object;

protected:
    Node& Host() { return *Enclosing<Node>(); }
};

struct Ray {
    QVector3D origin;
    QVector3D direction;
};

struct Hit {
    Node* node;
    QVector3D point;
    float distance;
};

constexpr quint32 LayerMask(int layer) {
    return 1u << layer;
}

/// Where a ray enters one node's collider, if it does within `reach`.
std::optional<Hit> Intersect(const Ray& ray, float reach, Node& node);
/// The nearest visible collider of the scene that the ray enters.
std::optional<Hit> RayCast(const Ray& ray, float reach, quint32 layers = ~0u);

} // namespace engine
