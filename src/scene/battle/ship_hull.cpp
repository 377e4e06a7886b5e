/*
 * Turns a JSON recipe into one triangle mesh, plus the points where engine flames, shots and hits
 * belong. HullOf looks a model up and has BuildShipHull build it on first use, which runs AddPart
 * on each entry of `parts`. AddPart picks a shape function by kind; each of these lists
 * cross-sections in the part's own space and lets Sweep join them into a tube. The shape is then
 * shaded smooth or faceted, and its copies, spins and mirror images are appended to the hull's
 * mesh through Place. Bounds are measured last, from the complete mesh.
 */
#include "scene/battle/ship_hull.h"

#include "engine/space/node.h"
#include "engine/storage/assets.h"

#include <QJsonArray>
#include <QtDebug>
#include <numbers>

namespace Tessaryne {

using namespace engine;
using std::numbers::pi_v;

namespace {

/// One cross-section of a swept part.
struct Station {
    QVector3D centre, across, upward;
    QVector4D color;
};

// Reads one part's recipe. A missing key or a value of the wrong type gives the caller's default.
// It holds only a reference, so the JSON object must outlive it.
struct Part {
    const QJsonObject& json;

    float Number(const char* key, float otherwise) const { return float(json.value(key).toDouble(otherwise)); }
    // A list that is not exactly three long counts as absent, while an entry in it that is no
    // number reads as 0.
    QVector3D Vector(const char* key, QVector3D otherwise = {}) const {
        const QJsonArray list = json.value(key).toArray();
        return list.size() == 3
                   ? QVector3D(float(list[0].toDouble()), float(list[1].toDouble()), float(list[2].toDouble()))
                   : otherwise;
    }
    /// The paint of the part where it is not trimmed.
    QVector4D Color(float trimmed = 0) const {
        // Trim can only add secondary paint: with `paint` 0.4, a trim of 0 leaves 0.4 and a trim
        // of 1 gives 1.
        const float secondary = std::max(Number("paint", 0), trimmed);
        return {secondary, Number("shade", 1), Number("glow", 0), 1};
    }
};

/// Joins the stations with a tube of `sides` faces. A flat tube has a face on top, a pointed one an edge.
void Sweep(Mesh& mesh, const std::vector<Station>& stations, int sides, bool flat, bool loop, bool caps,
           QVector4D capColor) {
    // Flat turns the corners by half a face and pushes them out, so that the middle of a face, not
    // a corner, lies at the full `across`. With four sides the corners sit at 45 degrees and reach
    // is 1.414, which puts them exactly at plus or minus `across` and `upward`: a rectangle with
    // those as its half sides.
    const float offset = flat ? pi_v<float> / float(sides) : 0;
    const float reach = flat ? 1 / std::cos(pi_v<float> / float(sides)) : 1;
    const auto first = quint32(mesh.vertices.size());
    for (const Station& station : stations) {
        for (int k = 0; k < sides; ++k) {
            const float angle = offset + 2 * pi_v<float> * float(k) / float(sides);
            const QVector3D at =
                station.centre + (station.across * std::cos(angle) + station.upward * std::sin(angle)) * reach;
            mesh.vertices.push_back({at, {}, {float(k) / float(sides), 0}, station.color});
        }
    }
    // The remainder matters only for a loop, whose last span runs from the last station back to
    // ring 0.
    const auto ring = [&](size_t i) { return first + quint32(i % stations.size()) * quint32(sides); };
    // An open tube has one span fewer than it has stations. The list must not be empty, or the
    // subtraction would wrap round.
    const size_t spans = loop ? stations.size() : stations.size() - 1;
    for (size_t i = 0; i < spans; ++i) {
        for (int k = 0; k < sides; ++k) {
            const quint32 a = ring(i) + quint32(k), b = ring(i) + quint32((k + 1) % sides);
            const quint32 c = ring(i + 1) + quint32((k + 1) % sides), d = ring(i + 1) + quint32(k);
            // The corners run so that the normals point outwards, provided the cross product of
            // `across` and `upward` points the way the stations advance. A shape swept along
            // another axis must pick its signs to match, as Wing does with a negative z.
            mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
        }
    }
    if (!caps || loop)
        return;
    // Each cap is a fan that reuses the rim's vertices. Only its new centre takes capColor, so the
    // colour blends from there to the rim's own. The back fan runs the other way round, so that
    // both caps face out of the tube.
    for (const bool back : {true, false}) {
        const Station& end = back ? stations.front() : stations.back();
        const auto middle = quint32(mesh.vertices.size());
        mesh.vertices.push_back({end.centre, {}, {}, capColor});
        const quint32 base = back ? ring(0) : ring(stations.size() - 1);
        for (int k = 0; k < sides; ++k) {
            const quint32 a = base + quint32(k), b = base + quint32((k + 1) % sides);
            if (back)
                mesh.indices.insert(mesh.indices.end(), {middle, b, a});
            else
                mesh.indices.insert(mesh.indices.end(), {middle, a, b});
        }
    }
}

/// Gives every triangle vertices of its own, so that the faces show as facets.
Mesh Facets(const Mesh& smooth) {
    Mesh flat;
    for (size_t i = 0; i + 2 < smooth.indices.size(); i += 3) {
        const Vertex &a = smooth.vertices[smooth.indices[i]], &b = smooth.vertices[smooth.indices[i + 1]],
                     &c = smooth.vertices[smooth.indices[i + 2]];
        const QVector3D normal = QVector3D::normal(a.position, b.position, c.position);
        // A triangle without area has no direction to face, so it is dropped.
        if (normal.isNull())
            continue;
        for (const Vertex* corner : {&a, &b, &c}) {
            flat.indices.push_back(quint32(flat.vertices.size()));
            flat.vertices.push_back({corner->position, normal, corner->uv, corner->color});
        }
    }
    return flat;
}

/// A long body with a pointed nose and a narrower tail.
void Hull(Mesh& mesh, const Part& part) {
    const float length = part.Number("len", 1), width = part.Number("w", 0.2f), height = part.Number("h", 0.15f);
    // `nose`, `tail` and `trim` are shares of the length. A trim of 0.2 paints the stations with t
    // above 0.8, the last three of the fifteen; a trim of 0 paints none, as t never passes 1.
    const float nose = part.Number("nose", 0.3f), tail = part.Number("tail", 0.15f), trim = part.Number("trim", 0);
    const float lift = part.Number("lift", 0);
    std::vector<Station> stations;
    constexpr int steps = 14;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / steps;
        float scale = 1;
        // The nose narrows along a square root, which keeps it blunt: with nose 0.3, t = 0.857
        // gives about 0.71 and the tip 0.06. The tail grows in a straight line from 0.6 to 1.
        // Neither division can meet a zero, because a share of 0 makes its condition false for
        // every t.
        if (t > 1 - nose)
            scale = 0.06f + 0.94f * std::sqrt((1 - t) / nose);
        else if (t < tail)
            scale = 0.6f + 0.4f * t / tail;
        // Only the nose is raised, from nothing at its base to `lift` times the height at the tip:
        // lift 0.5 and height 0.15 end 0.075 up.
        const float rise = t > 1 - nose ? lift * (t - 1 + nose) / nose * height : 0;
        stations.push_back({{0, rise, (t - 0.5f) * length},
                            {width / 2 * scale, 0, 0},
                            {0, height / 2 * scale, 0},
                            part.Color(t > 1 - trim ? 1 : 0)});
    }
    Sweep(mesh, stations, int(part.Number("sides", 6)), true, false, true, part.Color() * QVector4D(1, 0.5f, 1, 1));
}

/// A rounded body: a tank, a cabin or, on alien hulls, a grown segment.
void Pod(Mesh& mesh, const Part& part) {
    const QVector3D radii = part.Vector("r", {0.1f, 0.1f, 0.2f});
    const float trim = part.Number("trim", 0);
    std::vector<Station> stations;
    constexpr int steps = 12;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / steps, z = 2 * t - 1;
        // The outline of a circle: z = -0.5 gives 0.87 of the radius. The inner limit keeps
        // rounding from handing the root a negative number; the outer one keeps the end rings from
        // shrinking to a point, which would leave triangles without area.
        const float scale = std::max(0.02f, std::sqrt(std::max(0.0f, 1 - z * z)));
        stations.push_back({{0, 0, z * radii.z()},
                            {radii.x() * scale, 0, 0},
                            {0, radii.y() * scale, 0},
                            part.Color(t > 1 - trim ? 1 : 0)});
    }
    Sweep(mesh, stations, 14, false, false, true, part.Color());
}

/// A slab that stands out sideways: root at the part's place, tip `span` along x.
void Wing(Mesh& mesh, const Part& part) {
    const float span = part.Number("span", 0.3f), root = part.Number("chord", 0.3f), tip = part.Number("tip", 0.1f);
    const float sweep = part.Number("sweep", -0.1f), rise = part.Number("rise", 0), thick = part.Number("t", 0.03f);
    const float trim = part.Number("trim", 0);
    // Four sides without `flat` make a diamond section, sharp at the front and back edges. The
    // middle station marks where the trim begins: with span 0.3 and trim 0.25 it stands at x =
    // 0.225. It keeps the part's own colour, so the secondary paint fades in from there to the
    // tip.
    const std::vector<Station> stations{
        {{0, 0, 0}, {0, 0, -root / 2}, {0, thick / 2, 0}, part.Color()},
        {{span * (1 - trim), rise * (1 - trim), sweep * (1 - trim)},
         {0, 0, -std::lerp(root, tip, 1 - trim) / 2},
         {0, thick * 0.4f / 2, 0},
         part.Color()},
        {{span, rise, sweep}, {0, 0, -tip / 2}, {0, thick * 0.3f / 2, 0}, part.Color(trim > 0 ? 1 : 0)},
    };
    Sweep(mesh, stations, 4, false, false, true, part.Color(trim > 0 ? 1 : 0));
}

/// A curved, tapering fin, swept back as it goes out: the alien line's mark.
void Blade(Mesh& mesh, const Part& part) {
    const float span = part.Number("span", 0.4f), width = part.Number("w", 0.15f), thick = part.Number("t", 0.03f);
    const float curve = part.Number("curve", 0.3f), rise = part.Number("rise", 0);
    std::vector<Station> stations;
    constexpr int steps = 10;
    for (int i = 0; i <= steps; ++i) {
        const float u = float(i) / steps;
        // Falls from 1 at the root to 0.05 at the tip, about 0.6 halfway, and so never closes to a
        // point.
        const float taper = std::pow(1 - u, 0.8f) * 0.95f + 0.05f;
        // The slope of the curve that the centres below follow. Crossing it with `up` keeps the
        // blade's width level and square to its path; a change to the centres needs the same
        // change here.
        const QVector3D along = QVector3D(span, 2 * rise * u, -2 * curve * u).normalized();
        const QVector3D across = QVector3D::crossProduct(up, along).normalized() * width / 2 * taper;
        // Unlike on a hull or wing, `trim` is here the strength of the secondary paint, not a
        // share of the length. It applies to the last three stations.
        stations.push_back({{span * u, rise * u * u, -curve * u * u},
                            across,
                            {0, thick / 2 * taper, 0},
                            part.Color(u > 0.75f ? part.Number("trim", 0) : 0)});
    }
    Sweep(mesh, stations, 4, false, false, true, part.Color());
}

/// A block, narrower at its front by `taper`.
void Box(Mesh& mesh, const Part& part) {
    const QVector3D size = part.Vector("size", {0.2f, 0.2f, 0.2f});
    const float taper = part.Number("taper", 1);
    // With four flat sides the corners land on the half sizes, so a size of 0.2 spans -0.1 to 0.1
    // without any correction.
    const std::vector<Station> stations{
        {{0, 0, -size.z() / 2}, {size.x() / 2, 0, 0}, {0, size.y() / 2, 0}, part.Color()},
        {{0, 0, size.z() / 2}, {size.x() / 2 * taper, 0, 0}, {0, size.y() / 2 * taper, 0}, part.Color()},
    };
    Sweep(mesh, stations, 4, true, false, true, part.Color());
}

/// A hoop about the part's z axis.
void Ring(Mesh& mesh, const Part& part) {
    const float radius = part.Number("radius", 0.3f), thick = part.Number("t", 0.04f);
    const float depth = part.Number("depth", thick);
    std::vector<Station> stations;
    constexpr int steps = 32;
    // Stops short of a full turn, because the loop itself joins the last station to the first; a
    // repeated station would add a span without length. A loop has no caps, so the empty cap
    // colour goes unread.
    for (int i = 0; i < steps; ++i) {
        const float angle = 2 * pi_v<float> * float(i) / steps;
        const QVector3D outward(std::cos(angle), std::sin(angle), 0);
        stations.push_back({outward * radius, outward * thick / 2, -forward * depth / 2, part.Color()});
    }
    Sweep(mesh, stations, 8, false, true, false, {});
}

/// A cone from the part's place along its z axis. A muzzle fires from its tip.
void Spike(Mesh& mesh, const Part& part, std::vector<HullPoint>& weapons) {
    const float length = part.Number("len", 0.3f), radius = part.Number("radius", 0.04f);
    // `trim` is a paint strength here too, and colours the outer two stations.
    const std::vector<Station> stations{
        {{}, {radius, 0, 0}, {0, radius, 0}, part.Color()},
        {{0, 0, length * 0.6f}, {radius * 0.55f, 0, 0}, {0, radius * 0.55f, 0}, part.Color(part.Number("trim", 0))},
        {{0, 0, length}, {radius * 0.02f, 0, 0}, {0, radius * 0.02f, 0}, part.Color(part.Number("trim", 0))},
    };
    Sweep(mesh, stations, int(part.Number("sides", 8)), false, false, true, part.Color());
    // The point is in the part's space, like the vertices; AddPart moves both to the hull's.
    if (part.json.value("muzzle").toBool())
        weapons.push_back({{0, 0, length}, forward, radius * 0.3f});
}

/// A nozzle that faces backwards, with a glowing mouth.
void Engine(Mesh& mesh, const Part& part, std::vector<HullPoint>& engines) {
    const float radius = part.Number("radius", 0.05f), length = part.Number("len", 0.12f);
    const QVector4D metal = part.Color() * QVector4D(1, 0.55f, 1, 1);
    const std::vector<Station> stations{
        {{0, 0, -length / 2}, {radius * 1.15f, 0, 0}, {0, radius * 1.15f, 0}, metal},
        {{0, 0, 0}, {radius, 0, 0}, {0, radius, 0}, metal},
        {{0, 0, length / 2}, {radius * 0.8f, 0, 0}, {0, radius * 0.8f, 0}, part.Color()},
    };
    // The cap colour has full blue, the channel for own light, and so makes the mouth glow towards
    // its centre. The point's size is the bare radius, from which ShipObject scales the flame.
    Sweep(mesh, stations, 10, false, false, true, {0, 0.6f, 1, 1});
    engines.push_back({{0, 0, -length / 2}, -forward, radius});
}

/// A mount with a barrel that points forward; the muzzle is a weapon point.
void Gun(Mesh& mesh, const Part& part, std::vector<HullPoint>& weapons) {
    const float size = part.Number("size", 0.04f), length = part.Number("len", 0.15f);
    const QVector4D metal = part.Color() * QVector4D(1, 0.7f, 1, 1);
    // The mount is swept upwards along y, so its section lies in x and z; the negative z keeps its
    // faces outwards.
    Sweep(mesh,
          {{{0, -size / 2, 0}, {size, 0, 0}, {0, 0, -size}, part.Color()},
           {{0, size / 2, 0}, {size * 0.7f, 0, 0}, {0, 0, -size * 0.7f}, part.Color()}},
          6, true, false, true, part.Color());
    const int barrels = int(part.Number("barrels", 1));
    for (int b = 0; b < barrels; ++b) {
        // Spreads the barrels evenly over a width of `size`: two at size 0.04 stand at x = -0.02
        // and 0.02. A single barrel is set to the middle apart, as the formula would divide by
        // zero. Each barrel adds a weapon point of its own.
        const float x = barrels == 1 ? 0 : (float(b) / float(barrels - 1) - 0.5f) * size;
        const float bore = size * 0.22f;
        Sweep(mesh,
              {{{x, size * 0.15f, 0}, {bore, 0, 0}, {0, bore, 0}, metal},
               {{x, size * 0.15f, length}, {bore * 0.8f, 0, 0}, {0, bore * 0.8f, 0}, metal}},
              6, false, false, true, {0, 0.3f, 0.6f, 1});
        weapons.push_back({{x, size * 0.15f, length}, forward, bore});
    }
}

/// Moves the vertices added since `first` from the part's space to the hull's.
void Place(Mesh& mesh, size_t first, const Pose& pose, bool mirror) {
    for (size_t i = first; i < mesh.vertices.size(); ++i) {
        Vertex& vertex = mesh.vertices[i];
        vertex.position = pose.ToWorld(vertex.position);
        vertex.normal = pose.rotation * vertex.normal;
        // The flip comes after the pose, so it mirrors across the hull's middle plane and not the
        // part's own.
        if (mirror) {
            vertex.position.setX(-vertex.position.x());
            vertex.normal.setX(-vertex.normal.x());
        }
    }
}

// Builds the shape once, then appends it for every combination of copy, spin and mirror: 2 copies,
// spin 3 and a mirror make 12. The engine and weapon points are repeated with it. `hull.alien`
// must already be set, since it decides the default shading.
void AddPart(ShipHull& hull, const QJsonObject& json) {
    const Part part{json};
    const QString kind = json.value("part").toString();
    Mesh shape;
    std::vector<HullPoint> engines, weapons;
    // Only these kinds add hit points, one at the origin of each placed copy.
    const bool body = kind == "hull" || kind == "pod" || kind == "box";
    if (kind == "hull")
        Hull(shape, part);
    else if (kind == "pod")
        Pod(shape, part);
    else if (kind == "wing")
        Wing(shape, part);
    else if (kind == "blade")
        Blade(shape, part);
    else if (kind == "box")
        Box(shape, part);
    else if (kind == "ring")
        Ring(shape, part);
    else if (kind == "spike")
        Spike(shape, part, weapons);
    else if (kind == "engine")
        Engine(shape, part, engines);
    else if (kind == "gun")
        Gun(shape, part, weapons);
    else
        return void(qWarning() << "hulls.json: no part" << kind);

    // Grown hulls are smooth; built ones show their facets.
    const bool smooth = json.value("smooth").toBool(hull.alien || kind == "pod");
    if (smooth)
        shape.SmoothNormals();
    else
        shape = Facets(shape);

    const QVector3D at = part.Vector("at");
    // A part off the middle gets its twin unless the recipe says otherwise. Only `at` is tested,
    // so a part moved sideways by `step` alone gets none by default.
    const bool mirror = json.value("mirror").toBool(at.x() != 0);
    const int copies = std::max(1, int(part.Number("copies", 1))), spin = std::max(1, int(part.Number("spin", 1)));
    const QVector3D step = part.Vector("step");
    const QQuaternion turn = Euler(part.Vector("turn"));
    for (int copy = 0; copy < copies; ++copy) {
        for (int around = 0; around < spin; ++around) {
            const QQuaternion spun = Euler({0, 0, 360.0f * float(around) / float(spin)});
            // The spin also turns the offset, so the copies stand in a circle about the hull's z
            // axis: spin 3 puts them at 0, 120 and 240 degrees.
            const Pose pose{spun * (at + step * float(copy)), spun * turn};
            for (const bool mirrored : {false, true}) {
                if (mirrored && !mirror)
                    continue;
                // Taken before the insertion, this is both the offset for the shape's indices and
                // the first vertex that Place may move. Earlier parts are already in place and
                // must not be moved again.
                const size_t first = hull.mesh->vertices.size();
                const auto base = quint32(first);
                hull.mesh->vertices.insert(hull.mesh->vertices.end(), shape.vertices.begin(), shape.vertices.end());
                for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
                    const quint32 a = base + shape.indices[i], b = base + shape.indices[i + 1],
                                  c = base + shape.indices[i + 2];
                    // A mirror turns the triangles inside out, so their corners go the other way round.
                    hull.mesh->indices.insert(hull.mesh->indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
                }
                Place(*hull.mesh, first, pose, mirrored);
                const auto place = [&](const HullPoint& point) {
                    HullPoint placed{pose.ToWorld(point.position), pose.rotation * point.facing, point.size};
                    if (mirrored) {
                        placed.position.setX(-placed.position.x());
                        placed.facing.setX(-placed.facing.x());
                    }
                    return placed;
                };
                for (const HullPoint& point : engines)
                    hull.engines.push_back(place(point));
                for (const HullPoint& point : weapons)
                    hull.weapons.push_back(place(point));
                if (body)
                    hull.hits.push_back(place({}));
            }
        }
    }
}

} // namespace

ShipHull BuildShipHull(const QJsonObject& recipe) {
    ShipHull hull;
    hull.alien = recipe.value("line").toString() == "alien";
    for (const QJsonValue part : recipe.value("parts").toArray())
        AddPart(hull, part.toObject());
    // Without vertices the bounds stay zero and no hit point is added, so `hits` can be empty only
    // for such a hull.
    if (hull.mesh->vertices.empty())
        return hull;
    // Starts from a real vertex, because starting from zero would stretch the bounds to the origin
    // even for a hull that lies beside it.
    hull.low = hull.high = hull.mesh->vertices.front().position;
    for (const Vertex& vertex : hull.mesh->vertices) {
        for (int axis = 0; axis < 3; ++axis) {
            hull.low[axis] = std::min(hull.low[axis], vertex.position[axis]);
            hull.high[axis] = std::max(hull.high[axis], vertex.position[axis]);
        }
    }
    // A hull of wings or spikes alone still gets one point to be struck, at the middle of its
    // bounds.
    if (hull.hits.empty())
        hull.hits.push_back({hull.Centre()});
    return hull;
}

const ShipHull& HullOf(const QString& model) {
    static const QJsonObject recipes = assets::Json("Ships/hulls.json").object();
    // Ships keep references to these hulls. A std::map leaves its entries where they are when
    // others are added, so those references stay valid; a container that moves its elements would
    // break them.
    static std::map<QString, ShipHull> built;
    // The name is replaced before the lookup, so unknown models share one entry instead of each
    // building a copy.
    const QString name = recipes.contains(model) ? model : "Falcon";
    auto found = built.find(name);
    if (found == built.end())
        found = built.emplace(name, BuildShipHull(recipes.value(name).toObject())).first;
    return found->second;
}

} // namespace Tessaryne
