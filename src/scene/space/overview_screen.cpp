#include "scene/space/overview_screen.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/planet_types.h"
#include "catalogue/text.h"
#include "engine/core/world.h"
#include "engine/space/camera.h"
#include "scene/space/planet.h"
#include "screens/framework/menu.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessaryne {
namespace {

/// How far apart names stand, as a part of the window's height.
constexpr double nameGap = 0.004;

bool Near(const QRectF& a, const QRectF& b) {
    return a.left() < b.right() + nameGap && b.left() < a.right() + nameGap && a.top() < b.bottom() + nameGap &&
           b.top() < a.bottom() + nameGap;
}

/// How far a body's rings reach over and under it on the overview, in its own space, where its lines are pinned.
float RingsReach(const Planet& planet) {
    if (!planet.rings || !planet.rings->mesh)
        return 0;
    const engine::Pose body = planet.WorldPose(), rings = planet.rings->WorldPose();
    float reach = 0;
    for (const engine::Vertex& vertex : planet.rings->mesh->vertices)
        reach = std::max(reach, std::abs(body.ToLocal(rings.ToWorld(vertex.position)).z()));
    return reach;
}

} // namespace

void OverviewScreen::SpawnPlanetNames(Planet& planet) {
    const auto label = [&](const QString& text, float offset) -> ui::Label& {
        Name& name = names.Add();
        name.pin.Follow(&planet, {0, 0, offset});
        name.text.SetText(literal(text));
        name.body = &planet;
        return name.text;
    };
    planet.SetRotation({});
    if (!NotAnAsteroid(planet.planetType)) {
        label(planet.planetName, 9);
        return;
    }
    // A body's lines stand just clear of its rim, whatever its size, or of its rings where they reach further.
    constexpr float rimGap = 16;
    const float offset = planet.radius > 0 ? std::max(planet.radius, RingsReach(planet)) + rimGap : 46.0f;
    label(planet.planetName, offset);
    const bool mine = !planet.ownerName.isEmpty() && planet.ownerName == Corporation::instance->corpName;
    label(planet.ownerName.isEmpty() ? noOwner : planet.ownerName, -offset)
        .SetColor(mine ? CustomColors::yellowMainColor : CustomColors::greyColor);
}

void OverviewScreen::OnPoll() {
    for (Name& name : names.Rows())
        name.pin.Project();
    SpaceNames();
}

void OverviewScreen::SpaceNames() {
    std::vector<std::tuple<QPointF, QSizeF, bool>> now;
    now.reserve(size_t(names.Size()));
    for (const Name& name : names.Rows())
        now.emplace_back(name.pin.Point(), name.pin.Footprint(), name.pin.InSight());
    if (now == spacedFor_ && field.Bounds() == spacedField_ && backPanel.Bounds() == spacedBack_)
        return;
    spacedFor_ = std::move(now);
    spacedField_ = field.Bounds();
    spacedBack_ = backPanel.Bounds();
    // Boxes are measured in parts of the window's height both ways, so that a step across costs what one down does.
    const QSizeF screen = engine::World::Current().input.screen;
    const double aspect = screen.width() > 0 && screen.height() > 0 ? screen.width() / screen.height() : 1;
    const auto even = [&](const QRectF& part) {
        return QRectF(part.x() * aspect, part.y(), part.width() * aspect, part.height());
    };
    const QRectF area = even(field.Bounds());
    const QRectF back = even(backPanel.Bounds());
    // Each body's box on the window: a name stood on one hides it.
    std::vector<QRectF> bodies;
    if (const engine::Camera* camera = engine::Camera::main) {
        const Planet* last = nullptr;
        for (const Name& name : names.Rows()) {
            const Planet* body = name.body;
            if (!body || body == last || !name.pin.InSight())
                continue;
            last = body;
            const QVector3D centre = camera->Project(body->Position());
            // The body's rim seen side-on, whichever way the camera looks.
            double reach = 0;
            for (const QVector3D side : {engine::right, engine::up, engine::forward}) {
                const QVector3D rim =
                    camera->Project(body->Position() + side * body->radius * body->WorldPose().scale.x());
                reach = std::max(reach, std::hypot((rim.x() - centre.x()) * aspect, rim.y() - centre.y()));
            }
            if (!(centre.z() > 0 && std::isfinite(reach) && reach > 0))
                continue;
            QRectF box(centre.x() * aspect - reach, 1 - centre.y() - reach, 2 * reach, 2 * reach);
            // Rings reach beyond the globe, further across than up and down.
            if (body->rings && body->rings->mesh) {
                const engine::Pose rings = body->rings->WorldPose();
                for (const engine::Vertex& vertex : body->rings->mesh->vertices) {
                    const QVector3D seen = camera->Project(rings.ToWorld(vertex.position));
                    if (seen.z() > 0 && std::isfinite(seen.x()) && std::isfinite(seen.y()))
                        box |= QRectF(seen.x() * aspect, 1 - seen.y(), 0, 0).adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
                }
            }
            bodies.push_back(box);
        }
    }
    std::vector<QRectF> placed;
    placed.reserve(size_t(names.Size()));
    std::vector<double> across, down;
    for (Name& name : names.Rows()) {
        const ui::Pin& pin = name.pin;
        if (!pin.InSight() || pin.Footprint().isEmpty()) {
            name.pin.SetShift({});
            continue;
        }
        const QSizeF size(pin.Footprint().width() * aspect, pin.Footprint().height());
        const QRectF box(QPointF(pin.Point().x() * aspect - size.width() / 2, pin.Point().y() - size.height() / 2),
                         size);
        const auto clearAt = [&](QPointF step) {
            const QRectF moved = box.translated(step);
            return area.contains(moved) && (back.isEmpty() || !Near(moved, back)) &&
                   std::ranges::none_of(placed, [&](const QRectF& other) { return Near(moved, other); }) &&
                   std::ranges::none_of(bodies, [&](const QRectF& body) { return moved.intersects(body); });
        };
        // The steps tried reach an edge of the field, the side of the panel or of a name close by.
        across.assign({0, area.left() - box.left(), area.right() - box.right()});
        down.assign({0, area.top() - box.top(), area.bottom() - box.bottom()});
        if (!back.isEmpty()) {
            across.push_back(back.right() + nameGap - box.left());
            down.push_back(back.top() - nameGap - box.bottom());
        }
        const auto besides = [&](const QRectF& other) {
            if (std::abs(other.center().x() - box.center().x()) > 2 * (box.width() + other.width()) ||
                std::abs(other.center().y() - box.center().y()) > 4 * (box.height() + other.height()))
                return;
            across.insert(across.end(), {other.right() + nameGap - box.left(), other.left() - nameGap - box.right()});
            down.insert(down.end(), {other.bottom() + nameGap - box.top(), other.top() - nameGap - box.bottom()});
        };
        std::ranges::for_each(placed, besides);
        std::ranges::for_each(bodies, besides);
        QPointF best;
        double least = std::numeric_limits<double>::infinity();
        for (const double x : across)
            for (const double y : down) {
                // A step across costs more than one down, which keeps each name over or under its body.
                const double cost = std::hypot(2 * x, y);
                if (cost < least && clearAt({x, y}))
                    best = {x, y}, least = cost;
            }
        placed.push_back(box.translated(best));
        name.pin.SetShift({best.x() / aspect, best.y()});
    }
}

void OverviewScreen::Close() {
    Menu::instance->CloseAllScreens();
}

} // namespace Tessaryne
