/*
 * Makes the emblem that stands on a ship and decides where it goes. A Hologram pairs one mesh
 * shared by all emblems with a material of its own, so each can be coloured separately.
 * PlacementOf finds the emblem's group and then chooses a hand-tuned row, a row worked out from
 * the hull's size, or the group's usual row, and PositionHologramOnShip writes the result to the
 * node. The last two functions go the other way, turning a node's current placement into text for
 * a developer file.
 */
#include "scene/battle/hologram.h"

#include "catalogue/ship_models.h"
#include "catalogue/sprites.h"
#include "core/settings/configuration.h"
#include "core/settings/developer_files.h"
#include "engine/text/numbers.h"
#include "scene/battle/ship_hull.h"

#include <set>

namespace Tessaryne {

using namespace engine;

namespace {

// Exists answers from these keys, and each of them also belongs to exactly one of the groups
// below. An id added here but to no group would be built yet never positioned.
const Table<QString> templates{{150, "EagleWings"}, {151, "BatWings"},   {152, "ButterflyWings"},
                               {154, "Crown"},      {155, "TriSword"},   {156, "DemonSkull"},
                               {157, "JollyRoger"}, {158, "DragonHead"}, {159, "LionHead"}};

/// A square of light lying in x and z, its top towards +z; turned -90° about x it stands up, facing backwards.
std::shared_ptr<Mesh> EmblemMesh() {
    // Built on the first call and then shared, as the square is the same for every emblem and only
    // the material differs.
    static const auto mesh = [] {
        auto square = std::make_shared<Mesh>();
        square->AddSprite({}, {0.5f, 0, 0}, {0, 0, 0.5f});
        return square;
    }();
    return mesh;
}

using HologramPositions::Placement;

/// Rows of each group that the emblem's look was tuned on by hand.
struct Group {
    // Serves ship types that are in neither ownRows nor tuned.
    Placement usual;
    /// The types whose row is their own: from these, or else from the model's size.
    std::set<int> ownRows;
    // Looked up before ownRows, so a row here wins whether or not its type is listed there.
    Table<Placement> tuned;
    /// How the model's size sets an own row: height above the hull, shift along it, and scale, each times the
    /// model's length; and the emblem's turn.
    float above, along, size;
    // Degrees, and used only for rows taken from the model's size; the usual and tuned rows carry
    // their own turn.
    QVector3D rotation;
};

// Both ends are included: {1, 4} gives 1, 2, 3 and 4, and {16, 16} gives just 16. Overlapping
// ranges do no harm in a set, and a range whose end lies below its start adds nothing.
std::set<int> Span(std::initializer_list<std::pair<int, int>> ranges) {
    std::set<int> ids;
    for (const auto& [first, last] : ranges)
        for (int id = first; id <= last; ++id)
            ids.insert(id);
    return ids;
}

// Searched in order, and the first group that holds the emblem decides, so an id should stand in
// one group only. Angles are written in either form: 270 and -90 about x are the same upright
// turn, and 275.23 equals -84.77, a little over 5 degrees off upright.
const std::vector<std::pair<std::set<int>, Group>> groups{
    {{150, 151},
     {{{0, 0, 0}, {-100, 0, 0}, 1},
      Span({{1, 4}, {6, 16}, {30, 31}, {99, 103}, {150, 167}}),
      {{1, {{0.05f, 0.19f, -0.03f}, {-100, 0, 0}, 0.5f}},
       {2, {{0.05f, 0.19f, -0.03f}, {-100, 0, 0}, 0.5f}},
       {99, {{0, 2.07f, -0.56f}, {316.97f, 180, 180}, 4.38f}},
       {162, {{0, 0.3f, 0}, {-80, -155, 155}, 0.66f}},
       {163, {{0, 0.3f, 0}, {-80, -155, 155}, 0.66f}}},
      0.05f,
      -0.05f,
      0.6f,
      {-100, 0, 0}}},
    {{152},
     {{{0, 0.1f, 0.16f}, {275.23f, 0, 0}, 0.6f},
      Span({{1, 4}, {6, 7}, {9, 16}, {30, 31}, {99, 103}, {150, 156}, {158, 167}}),
      {{99, {{0, 2.68f, -0.97f}, {299.52f, 180, 180}, 10.53f}}},
      0.08f,
      -0.05f,
      0.7f,
      {275.23f, 0, 0}}},
    {{154, 157},
     {{{0, 0.15f, 0}, {270, 0, 0}, 0.41f},
      Span({{1, 4}, {6, 11}, {13, 16}, {30, 31}, {99, 103}, {150, 156}, {158, 167}}),
      {{1, {{0, 0.3f, 0}, {-90, 0, 0}, 0.8f}}, {2, {{0, 0.3f, 0}, {-90, 0, 0}, 0.8f}}},
      0.22f,
      0,
      0.45f,
      {270, 0, 0}}},
    {{155},
     {{{0, 0, -0.4f}, {-90, 0, 0}, 1},
      Span({{1, 3}, {7, 12}, {16, 16}, {31, 31}, {99, 99}, {102, 103}, {150, 151}, {154, 154}, {157, 167}}),
      {{1, {{0, -0.13f, -0.26f}, {270, 0, 0}, 0.66f}}},
      0.12f,
      -0.1f,
      0.6f,
      {270, 0, 0}}},
    {{156},
     {{{0, -0.08f, 0.88f}, {275, 0, 0}, 1.91f},
      Span({{1, 4}, {6, 16}, {31, 31}, {99, 103}, {150, 156}, {158, 167}}),
      {{99, {{0, 0.48f, 2.38f}, {275.23f, 0, 0}, 7.68f}}},
      0.12f,
      0.1f,
      0.5f,
      {275, 0, 0}}},
    {{158},
     {{{0, 0.01f, 0.42f}, {275.23f, 0, 0}, 1},
      Span({{1, 4}, {6, 7}, {9, 16}, {30, 31}, {99, 103}, {150, 156}, {158, 167}}),
      {{1, {{0, 0, 0.55f}, {273.33f, 180, 180}, 1.96f}}, {2, {{0, 0, 0.55f}, {273.33f, 180, 180}, 1.96f}}},
      0.12f,
      0.1f,
      0.5f,
      {275.23f, 0, 0}}},
    {{159},
     {{{0, 0.19f, 0.98f}, {270, 0, 0}, 0.12f},
      Span({{1, 4}, {6, 16}, {30, 31}, {99, 103}, {150, 156}, {158, 159}, {161, 167}}),
      {{1, {{0, 0.23f, 0.65f}, {270, 0, 0}, 0.17f}}},
      0.12f,
      0.1f,
      0.4f,
      {270, 0, 0}}},
};

/// An own row that no hand has tuned: the emblem stands over the middle of the model, sized to its length.
Placement FromBounds(const Group& group, quint8 shipType) {
    const ShipHull& hull = HullOf(GetShipModelEntry(shipType).model);
    // The longer horizontal side, as in the ship's own fitting. For emblem 154 on a hull 2 long
    // whose top is at 0.3, the height is 0.3 + 0.22 * 2 = 0.74 and the scale 0.45 * 2 = 0.9. These
    // are the hull's own units, before any scaling to a slot.
    const float length = std::max(hull.Size().x(), hull.Size().z());
    return {{0, hull.high.y() + group.above * length, hull.Centre().z() + group.along * length},
            group.rotation,
            group.size * length};
}

QString Figures(QVector3D values, const QString& separator) {
    QStringList figures;
    for (int axis = 0; axis < 3; ++axis)
        figures << Format(values[axis], "0.##") + "f";
    return figures.join(separator);
}

} // namespace

bool Hologram::Exists(quint8 hologramID) {
    return templates.contains(hologramID);
}

QString Hologram::TemplateName(quint8 hologramID) {
    return Lookup(templates, hologramID);
}

Hologram::Hologram(quint8 id)
    : Node(TemplateName(id) + "(Clone)"), hologramID(id), myRenderer(Add<Model>(EmblemMesh(), [id] {
          // A new material for each emblem, since SetColor changes it in place and a shared one
          // would recolour the others. Both sides are drawn, so the flat square can also be seen
          // from behind. White and light grey stand until SetColor is called.
          auto material = std::make_shared<Material>("Hologram", Material::Blend::Blended, Material::Sides::Both);
          material->Set("primaryColor", QColor(Qt::white))
              .Set("secondaryColor", QColor(200, 200, 200))
              .Set("time", 0.0f)
              .SetTexture("picture", Texture::Load(Sprites::GetModuleIcon(id), 256));
          return material;
      }())) {}

void Hologram::SetColor(const QColor& primaryColor, const QColor& secondaryColor) {
    myRenderer.material->Set("primaryColor", primaryColor).Set("secondaryColor", secondaryColor);
}

std::optional<Placement> HologramPositions::PlacementOf(quint8 shipType, quint8 hologramID) {
    for (const auto& [members, group] : groups) {
        if (!members.contains(hologramID))
            continue;
        // With emblem 150, type 99 takes its tuned row, type 3 is listed in ownRows without a
        // tuned row and is sized from its hull, and type 5 is in neither and gets the usual row.
        if (group.tuned.contains(shipType))
            return group.tuned.at(shipType);
        return group.ownRows.contains(shipType) ? FromBounds(group, shipType) : group.usual;
    }
    // An id outside every group has no placement, which callers must check for.
    return std::nullopt;
}

void HologramPositions::PositionHologramOnShip(Node& hologram, quint8 shipID, quint8 hologramID) {
    // Replaces position, rotation and scale together. Without a row the node keeps the pose it
    // had.
    if (const auto row = PlacementOf(shipID, hologramID))
        hologram.local = {row->position, Euler(row->rotation), Uniform(row->scale)};
}

QString TransformToPlaintextScript::TransformText(const Pose& local) {
    // The rotation is turned back into angles, matching the form in which the rows above are
    // written.
    return "hologram.local.position = QVector3D(" + Figures(local.position, ",") + ");\r\n" +
           "hologram.local.rotation = Euler(QVector3D(" + Figures(Angles(local.rotation), ",") + "));\r\n" +
           "hologram.local.scale = QVector3D(" + Figures(local.scale, ", ") + ");\r\n" + "break;";
}

bool TransformToPlaintextScript::SaveTransformToFile(const Node& hologram) {
    // The setting is tested first, so outside development nothing is written and the result is
    // false.
    return config.development && WriteDeveloperFile("Transform.txt", TransformText(hologram.local));
}

} // namespace Tessaryne
