/*
 * Builds triangle meshes from quads, sprites and grids, and makes the stock shapes from these.
 * Each Add function appends behind what is there, so several shapes can share one mesh. Spheres,
 * rings and other sheets differ only in the function that AddGrid calls for each vertex.
 */
#include "engine/space/mesh.h"

#include <numbers>

namespace engine {

using std::numbers::pi_v;

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    // The Add functions and SmoothNormals leave the version alone, so clearing first is what marks
    // a rebuilt mesh as changed.
    ++version;
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = quint32(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Two triangles that share the diagonal from a to c, so the corners must be given in order
    // around the quad.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::AddSprite(QVector3D centre, QVector3D across, QVector3D upward, QVector4D color) {
    // Matches the winding of the corners below: with across along x and upward along y, the front
    // looks towards -z.
    const QVector3D normal = QVector3D::normal(upward, across);
    AddQuad({centre - across + upward, normal, {0, 0}, color}, {centre + across + upward, normal, {1, 0}, color},
            {centre + across - upward, normal, {1, 1}, color}, {centre - across - upward, normal, {0, 1}, color});
}

void Mesh::AddGrid(int columns, int rows, const std::function<Vertex(float, float)>& at) {
    const auto first = quint32(vertices.size());
    // One vertex more than cells in a row. With 2 columns and 1 row the first cell is made of the
    // triangles 0, 1, 4 and 0, 4, 3.
    const auto stride = quint32(columns + 1);
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
            vertices.push_back(at(float(column) / float(columns), float(row) / float(rows)));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const quint32 a = first + quint32(row) * stride + quint32(column);
            indices.insert(indices.end(), {a, a + 1, a + stride + 1, a, a + stride + 1, a + stride});
        }
    }
}

void Mesh::SmoothNormals() {
    for (Vertex& vertex : vertices)
        vertex.normal = {};
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // Has length 1 whatever the triangle's size, so each one counts the same. A triangle
        // without area adds nothing.
        const QVector3D face = QVector3D::normal(a.position, b.position, c.position);
        for (Vertex* corner : {&a, &b, &c})
            corner->normal += face;
    }
    for (Vertex& vertex : vertices)
        vertex.normal.normalize();
}

QVector3D MapDirection(float u, float v) {
    const float longitude = u * 2 * pi_v<float>;
    // The radius of the circle of latitude: 0 at both poles and 1 at the equator, where v is 0.5.
    const float girth = std::sin(v * pi_v<float>);
    return {girth * std::cos(longitude), std::cos(v * pi_v<float>), girth * std::sin(longitude)};
}

std::shared_ptr<Mesh> SphereMesh(int segments) {
    // Each segment count is built once and shared, so changing a returned mesh changes it for
    // every user.
    static std::map<int, std::shared_ptr<Mesh>> spheres;
    auto& mesh = spheres[segments];
    if (!mesh) {
        mesh = std::make_shared<Mesh>();
        // v spans half the angle that u does, so half as many rows make cells about square at the
        // equator. The first and last columns coincide but keep their own u, which lets a map wrap
        // without a smeared seam.
        mesh->AddGrid(segments, segments / 2, [](float u, float v) {
            const QVector3D direction = MapDirection(u, v);
            return Vertex{direction, direction, {u, v}};
        });
    }
    return mesh;
}

std::shared_ptr<Mesh> QuadMesh() {
    static const auto quad = [] {
        auto mesh = std::make_shared<Mesh>();
        mesh->AddSprite({}, {1, 0, 0}, {0, 1, 0});
        return mesh;
    }();
    return quad;
}

std::shared_ptr<Mesh> RingMesh(float inner, float outer, int segments) {
    auto mesh = std::make_shared<Mesh>();
    mesh->AddGrid(segments, 1, [&](float u, float v) {
        // A v of 0.5 gives directions on the equator, which the scale moves from the inner edge to
        // the outer.
        return Vertex{MapDirection(u, 0.5f) * std::lerp(inner, outer, v), {0, 1, 0}, {u, v}};
    });
    return mesh;
}

} // namespace engine
