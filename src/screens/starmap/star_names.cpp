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
    for (Name& name : names.Rows())
        Clear(name);
}

void StarNames::Clear(Name& name) const {
    // How far a name keeps from what covers the map, as a part of the window's height.
    constexpr double gap = 0.004;
    name.pin.Project();
    const ui::Pin& pin = name.pin;
    const QSizeF size = pin.Footprint();
    // The name hangs centred under its point.
    const QRectF box(pin.Place().x() - size.width() / 2, pin.Place().y(), size.width(), size.height());
    const QRectF near = box.adjusted(-gap, -gap, gap, gap);
    name.text.SetShown(
        pin.InSight() && field.Bounds().contains(box) &&
        std::ranges::none_of(covers.Parts(), [&](const QRectF& cover) { return cover.intersects(near); }));
}

void StarNames::Label(Name& name) const {
    const QColor& color = name.star->color;
    name.pin.Follow(map_, QVector3D(name.star->position) - engine::up * map_->IconSize() * 0.55f);
    name.text.SetText(markup::literal(name.star->starName));
    // The darker status colours would not be readable as they are.
    name.text.SetColor(QColor::fromHslF(color.hslHueF(), color.hslSaturationF(), std::max(color.lightnessF(), 0.62f)));
}

} // namespace Tessaryne
