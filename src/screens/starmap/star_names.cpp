#include "screens/starmap/star_names.h"

#include "catalogue/game_variables.h"
#include "engine/space/camera.h"
#include "scene/space/galaxy_map.h"

#include <algorithm>
#include <set>

namespace Tessaryne {

void StarNames::Follow(GalaxyMap* map) {
    map_ = map;
    drawing_.reset();
    names.Clear();
}

void StarNames::OnPoll() {
    if (!map_)
        return;
    const engine::Pose pose = map_->WorldPose();
    std::set<const Star*> unnamed;
    for (const Star* star : map_->Labelled())
        if (GameVariables.cam->Sees(pose.ToWorld(QVector3D(star->position)), 8))
            unnamed.insert(star);
    for (int i = names.Size() - 1; i >= 0; --i)
        if (!unnamed.erase(names.At(i)->star))
            names.RemoveAt(i);
    // While the view pans, the map is not drawn again, and the rows already in sight keep what they show.
    if (std::exchange(drawing_, map_->Drawings()) != map_->Drawings())
        for (Name& name : names.Rows())
            Label(name);
    for (const Star* star : unnamed) {
        Name& name = names.Add();
        name.star = star;
        Label(name);
    }
    // Each name in turn shows where it is clear of what covers the map and of the names shown before it, so that the
    // names long in sight keep showing while the view pans.
    std::vector<QRectF> shown;
    for (Name& name : names.Rows())
        Clear(name, shown);
}

void StarNames::Clear(Name& name, std::vector<QRectF>& shown) const {
    // How far a name keeps from what covers the map and from other names, as a part of the window's height.
    constexpr double gap = 0.004;
    name.pin.Project();
    const ui::Pin& pin = name.pin;
    const QSizeF size = pin.Footprint();
    // The name hangs centred under its point.
    const QRectF box(pin.Place().x() - size.width() / 2, pin.Place().y(), size.width(), size.height());
    const QRectF near = box.adjusted(-gap, -gap, gap, gap);
    const auto touches = [&](const QRectF& other) { return other.intersects(near); };
    const bool clear = pin.InSight() && field.Bounds().contains(box) && std::ranges::none_of(covers.Parts(), touches) &&
                       std::ranges::none_of(shown, touches);
    name.text.SetShown(clear);
    if (clear)
        shown.push_back(box);
}

void StarNames::Label(Name& name) const {
    const QColor& color = name.star->color;
    name.pin.Follow(map_, QVector3D(name.star->position) - engine::up * map_->IconSize() * 0.55f);
    name.text.SetText(markup::literal(name.star->starName));
    // The darker status colours would not be readable as they are.
    name.text.SetColor(QColor::fromHslF(color.hslHueF(), color.hslSaturationF(), std::max(color.lightnessF(), 0.62f)));
}

} // namespace Tessaryne
