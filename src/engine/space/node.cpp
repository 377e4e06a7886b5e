/*
 * Places nodes in the world and casts rays at their colliders. Only the local pose is stored, and
 * world poses are worked out by climbing the parents at each call. Many methods ask for poses
 * relative to a nearby origin, which keeps the numbers small where a float would lose detail far
 * out. Setters convert a world value back through the parent's pose.
 */
#include "engine/space/node.h"

#include "engine/core/world.h"

namespace engine {
namespace {

void CastInto(Object& object, const Ray& ray, float& reach, quint32 layers, std::optional<Hit>& nearest) {
    // A node on another layer is passed over, but its children are still searched.
    if (auto* node = object.AsNode(); node && (layers & LayerMask(node->layer))) {
        if (const auto hit = Intersect(ray, reach, *node)) {
            nearest = hit;
            // Shortens the ray for the rest of the search, so a later hit can't be farther away
            // than this one.
            reach = hit->distance;
        }
    }
    // A hidden child takes its whole subtree out of the search.
    for (Object* child : object.Children())
        if (child->Visible())
            CastInto(*child, ray, reach, layers, nearest);
}

} // namespace

QQuaternion Euler(QVector3D degrees) {
    return QQuaternion::fromEulerAngles(degrees);
}

QVector3D Angles(const QQuaternion& rotation) {
    QVector3D angles = rotation.toEulerAngles();
    // Brings negative angles into the range from 0 to 360: -90 becomes 270.
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] = std::fmod(angles[axis] + 360, 360.0f);
    return angles;
}

QQuaternion LookRotation(QVector3D direction, QVector3D upwards) {
    return QQuaternion::fromDirection(direction.normalized(), upwards);
}

Pose Node::ParentPose(QVector3D origin) const {
    // Objects that are not nodes have no pose, so they are skipped and the nearest node above
    // counts.
    for (const Object* above = Parent(); above; above = above->Parent())
        if (const Node* node = above->AsNode())
            return node->WorldPose(origin);
    // The origin is taken off at the top of the chain, before any local position is added.
    return Pose{-origin};
}

Pose Node::WorldPose(QVector3D origin) const {
    return ParentPose(origin) * local;
}

void Node::SetParent(Object* parent) {
    const QVector3D origin = Position();
    // Must be read before the parent changes, as the new local pose is worked out from it to keep
    // the node where it is in the world.
    const Pose before = WorldPose(origin);
    Object::SetParent(parent);
    const Pose above = ParentPose(origin);
    local = {above.ToLocal(before.position), (above.rotation.conjugated() * before.rotation).normalized(),
             before.scale / above.scale};
}

void Node::SetPosition(QVector3D position) {
    local.position = ParentPose().ToLocal(position);
}

void Node::SetRotation(const QQuaternion& rotation) {
    local.rotation = (ParentPose().rotation.conjugated() * rotation).normalized();
}

void Node::LookAt(QVector3D target) {
    const Pose pose = WorldPose(target);
    // At the target itself there is no direction to look in, so the rotation stays.
    if (!pose.position.isNull())
        SetRotation(LookRotation(-pose.position));
}

void Node::PlaceFacing(QVector3D position, QVector3D target) {
    const Pose above = ParentPose(position);
    // The poses are relative to the new position, which is therefore zero here.
    local.position = above.ToLocal({});
    if (position != target)
        local.rotation = (above.rotation.conjugated() * LookRotation(target - position)).normalized();
}

void Node::Rotate(QVector3D degrees) {
    // Multiplied on the right, so the turn is about the node's own axes.
    local.rotation = (local.rotation * Euler(degrees)).normalized();
}

void Node::RotateAround(QVector3D centre, QVector3D axis, float degrees) {
    const QQuaternion turn = QQuaternion::fromAxisAndAngle(axis, degrees);
    // With the centre as the origin, turning the position is enough to move the node around it.
    const Pose above = ParentPose(centre);
    const Pose pose = above * local;
    local.position = above.ToLocal(turn * pose.position);
    local.rotation = (above.rotation.conjugated() * turn * pose.rotation).normalized();
}

std::optional<Hit> Intersect(const Ray& ray, float reach, Node& node) {
    if (node.collider.isNull())
        return std::nullopt;
    // In this space the collider is the unit sphere.
    Pose pose = node.WorldPose(ray.origin);
    pose.scale *= node.collider;
    const QVector3D start = pose.ToLocal({});
    // Not normalized on purpose: it is the move for one unit of the ray's direction, so the
    // results below are distances along the ray in the world.
    const QVector3D step = pose.rotation.conjugated() * ray.direction / pose.scale;
    // Where the ray comes closest to the centre. For a sphere of radius 2 lying 5 ahead, start is
    // -2.5 and step 0.5 along the ray, so nearest is 5, depth 1 and the distance 5 - 2 = 3.
    const float nearest = -QVector3D::dotProduct(start, step) / step.lengthSquared();
    const float depth = 1 - (start + step * nearest).lengthSquared();
    // Written this way round so that a depth that is not a number also counts as a miss.
    if (!(depth >= 0))
        return std::nullopt;
    const float distance = nearest - std::sqrt(depth / step.lengthSquared());
    // The entry point lies behind the start when the ray begins inside the collider, so that is no
    // hit.
    if (distance < 0 || distance > reach)
        return std::nullopt;
    return Hit{&node, ray.origin + ray.direction * distance, distance};
}

std::optional<Hit> RayCast(const Ray& ray, float reach, quint32 layers) {
    std::optional<Hit> nearest;
    CastInto(World::Current().Scene(), ray, reach, layers, nearest);
    return nearest;
}

} // namespace engine
