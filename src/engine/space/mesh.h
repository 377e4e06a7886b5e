#pragma once

#include <QColor>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

inline QVector4D Channels(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

struct Vertex {
    QVector3D position;
    QVector3D normal;
    QVector2D uv;
    QVector4D color{1, 1, 1, 1};
};

/// Triangles. The front of (a, b, c) is the side that (b - a) × (c - a) points to.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<quint32> indices;
    /// Raise this after changing a mesh that has been drawn.
    unsigned version = 0;

    void Clear();
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// A rectangle that reaches `across` and `upward` from its centre, with uv from 0 to 1.
    void AddSprite(QVector3D centre, QVector3D across, QVector3D upward, QVector4D color = {1, 1, 1, 1});
    /// A sheet of cells; `at` gives the vertex for u and v from 0 to 1. Its front is along d/du × d/dv.
    void AddGrid(int columns, int rows, const std::function<Vertex(float u, float v)>& at);
    /// Sets each normal from the triangles that share its vertex.
    void SmoothNormals();
};

/// The direction that a point of a wrapped map stands for: u runs east, v from the north pole to the south.
QVector3D MapDirection(float u, float v);

/// A sphere of radius 1 with the uv of `MapDirection`.
std::shared_ptr<Mesh> SphereMesh(int segments = 64);
/// A square from -1 to 1 in x and y.
std::shared_ptr<Mesh> QuadMesh();
/// A flat ring around y; u runs round it and v outwards.
std::shared_ptr<Mesh> RingMesh(float inner, float outer, int segments = 96);

} // namespace engine
