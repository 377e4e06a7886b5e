/*
 * Models the inside of a ship's bay in code and stands it round the camera. `DeckMesh` goes
 * through the sections, and for each one the shell, console and mullion functions describe
 * surfaces as pairs of distance and height. `Section` widens such a profile into a sheet, colours
 * it and turns it to its bearing, all into one mesh. `ShipDeck` then places itself beside its
 * parent and hangs that mesh under the node that holds the camera.
 */
#include "scene/space/ship_deck.h"

#include "engine/space/model.h"

#include <QtMath>

namespace Tessaryne {

using namespace engine;

namespace {

// The room is a bay of flat sections round the camera. A point in it is a bearing, a distance and a height.
constexpr float sectionAngle = 30, firstBearing = -105;
// Seven sections of 30 degrees reach from -105 to 105, with number 3 straight ahead; the rest,
// behind the camera, stays open. `DeckMesh` names sections 3 and 4, so a new count or angle must
// be matched there.
constexpr int sections = 7;
// Heights are measured from the camera, so the floor is 11 below it. `wall` is the distance to the
// middle of a flat section, not to its corners.
constexpr float floorLevel = -11, sill = -7.5f, lintel = 11, ceilingLevel = 13, wall = 30;

constexpr QVector3D hull{0.30f, 0.35f, 0.45f}, deck{0.17f, 0.20f, 0.28f}, seam{0.03f, 0.04f, 0.06f};
constexpr QVector3D cyan{0.25f, 0.75f, 0.85f}, amber{0.80f, 0.62f, 0.12f}, glass{0.02f, 0.11f, 0.18f};

/// Builds one section, with its light painted into the vertices, so that the deck looks the same under any sun.
class Section {
public:
    Section(Mesh& mesh, float bearing) : mesh_(mesh), turn_(Euler({0, bearing, 0})) {}

    /// A face from one (distance, height) to another, across a part of the section's width from -1 to 1.
    void Face(QVector2D from, QVector2D to, QVector3D color, float left = -1, float right = 1) {
        // Light is worked out at the vertices only, hence a grid of six by six cells to catch its
        // falloff.
        Sheet(from, to, left, right, 6, [color](QVector3D point) { return color * Light(point); });
    }
    // Takes its colour as it is, without `Light`. Besides lamps this serves for dark parts such as
    // the seams and the glass.
    void Lamp(QVector2D from, QVector2D to, QVector3D color, float left = -1, float right = 1) {
        Sheet(from, to, left, right, 1, [color](QVector3D) { return color; });
    }

private:
    // Takes the point before it is turned, so each section has the same pair of lamps, one under
    // the ceiling and one near the floor. Both hang at the middle of the width, which makes left
    // and right edges equally bright and lets neighbours join unseen.
    static QVector3D Light(QVector3D point) {
        const auto falloff = [point](QVector3D lamp, float reach) {
            // Gives 1 at the lamp, a half at the distance `reach` and a fifth at twice that.
            return 1 / (1 + (point - lamp).lengthSquared() / (reach * reach));
        };
        return Uniform(0.2f) + QVector3D(0.9f, 0.85f, 0.75f) * falloff({0, ceilingLevel - 3, wall - 5}, 8) +
               QVector3D(0.5f, 1.1f, 1.4f) * falloff({0, floorLevel + 3, wall - 8}, 6);
    }

    void Sheet(QVector2D from, QVector2D to, float left, float right, int cells, const auto& paint) {
        const float spread = std::tan(qDegreesToRadians(sectionAngle / 2));
        mesh_.AddGrid(cells, cells, [&](float u, float v) {
            const QVector2D along = from + (to - from) * v;
            // The width grows with the distance, so that -1 and 1 fall on the borders with the
            // neighbours at any depth. At 30 the half width is 30 * tan(15), about 8.
            const QVector3D point(std::lerp(left, right, u) * spread * along.x(), along.y(), along.x());
            return Vertex{turn_ * point, up, {u, v}, QVector4D(paint(point), 0)};
        });
    }

    Mesh& mesh_;
    QQuaternion turn_;
};

void AddShell(Section& section) {
    // A dark sheet 0.1 below the floor, which shows through the gaps between the plates.
    section.Lamp({0, floorLevel - 0.1f}, {wall, floorLevel - 0.1f}, seam);
    // Plates are 3.38 long in steps of 3.5, which leaves a gap of 0.12. The last row starts at
    // 26.5 and runs under the sill.
    for (float from = 2; from < wall; from += 3.5f)
        for (const float left : {-0.99f, 0.01f})
            section.Face({from, floorLevel}, {from + 3.38f, floorLevel}, deck, left, left + 0.98f);
    section.Lamp({19.3f, floorLevel + 0.05f}, {19.45f, floorLevel + 0.05f}, amber, -0.9f, 0.9f);
    section.Face({wall - 1, floorLevel}, {wall - 1, sill}, hull * 0.7f);
    section.Face({wall - 1, sill}, {wall + 1, sill}, hull);
    section.Lamp({wall - 1.05f, sill - 0.3f}, {wall - 1.05f, sill - 0.15f}, cyan);

    section.Face({wall + 1, lintel}, {wall - 2, lintel}, hull * 0.7f);
    section.Face({wall - 2, lintel}, {wall - 5, ceilingLevel}, hull);
    section.Face({wall - 5, ceilingLevel}, {0, ceilingLevel}, deck);
    // Runs parallel to the sloping face, 0.1 below it: at distance 26.8 the slope is 11.8 high and
    // the lamp 11.7. Moving one means moving the other.
    section.Lamp({wall - 3.2f, lintel + 0.7f}, {wall - 3.8f, lintel + 1.1f}, {0.85f, 0.82f, 0.72f}, -0.6f, 0.6f);
}

// Builds half a post at one edge, `side` being -1 or 1; the neighbour's half completes it. For -1
// the sheet runs from right to left, which reverses its facing, so the material has to draw both
// sides.
void AddMullion(Section& section, float side) {
    const QVector2D foot(wall - 1.2f, sill), knee(wall + 0.5f, sill + 4), shoulder(wall + 0.5f, lintel - 3),
        head(wall - 2, lintel);
    for (const auto& [from, to] : {std::pair{foot, knee}, {knee, shoulder}, {shoulder, head}})
        section.Face(from, to, hull * (side > 0 ? 1.1f : 0.75f), side * 0.93f, side);
    section.Lamp(knee - QVector2D(0.1f, 0), shoulder - QVector2D(0.1f, 0), cyan * 0.7f, side * 0.99f, side);
}

void AddConsole(Section& section, int number) {
    const QVector2D edge(22.5f, floorLevel + 2.2f), back(25, floorLevel + 4.2f);
    // `part` goes from 0 at the front edge to 1 at the back, and `lift` raises a point off the
    // desk towards the viewer. Glass at 0.02 and bars at 0.04 thus do not fight for the same
    // depth.
    const auto onDesk = [&](float part, float lift) { return edge + (back - edge) * part + QVector2D(-lift, lift); };
    section.Face({23.4f, floorLevel}, {23.4f, edge.y()}, hull * 0.4f, -0.55f, 0.55f);
    section.Face(edge - QVector2D(0, 0.4f), edge, hull * 0.5f, -0.72f, 0.72f);
    section.Face(edge, back, hull * 0.8f, -0.72f, 0.72f);
    section.Lamp(onDesk(0.3f, 0.02f), onDesk(0.92f, 0.02f), glass, -0.66f, 0.66f);
    for (int i = 0; i < 12; ++i) {
        const float left = -0.62f + 0.105f * float(i);
        // Stays between 0.48 and 0.86, so a bar starts below its tip at 0.36 and ends before the
        // glass does at 0.92. The section number shifts the pattern from one console to the next.
        const float reading = 0.48f + 0.38f * std::abs(std::sin(float(i * 7 + number * 3) * 0.37f));
        section.Lamp(onDesk(0.36f, 0.04f), onDesk(reading, 0.04f), cyan * 0.8f, left, left + 0.07f);
        section.Lamp(onDesk(0.1f, 0.02f), onDesk(0.2f, 0.02f), (i + number) % 4 ? seam : amber, left, left + 0.07f);
    }
}

std::shared_ptr<Mesh> DeckMesh() {
    auto mesh = std::make_shared<Mesh>();
    for (int number = 0; number < sections; ++number) {
        Section section(*mesh, firstBearing + sectionAngle * (float(number) + 0.5f));
        AddShell(section);
        AddConsole(section, number);
        // The pane in front of the body is twice as wide as the others.
        if (number != 3)
            AddMullion(section, 1);
        // Side 1 of section 3 and side -1 of section 4 are the halves of one post, at bearing 15.
        // Both are left out together, or half a post would stand in the wide pane.
        if (number != 4)
            AddMullion(section, -1);
    }
    return mesh;
}

} // namespace

ShipDeck::ShipDeck() : Node("ShipDeck") {
    static const auto mesh = DeckMesh();
    // Has to come before the rotation, which is worked out from it. Turning the view by -15 puts
    // the body at bearing 15, the middle of the wide pane.
    local.position = {134.2f, -43.8f, 63.2f};
    // The body stands to the right of the middle, clear of the hub's panel.
    cameraParent.local.rotation = LookRotation(-local.position) * Euler({3, -15, 0});
    const auto paint = std::make_shared<Material>("Lit", Material::Blend::Opaque, Material::Sides::Both);
    paint->Set("tint", QColor(Qt::white)).Set("shine", 0.0f);
    cameraParent.Add<Model>(mesh, paint);
}

} // namespace Tessaryne
