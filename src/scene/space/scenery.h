#pragma once

#include "engine/space/model.h"

namespace Tessaryne {

/// The stars and nebulae behind everything. It is dark until it is given an id.
class Sky : public engine::Node {
public:
    Sky();
    static inline engine::Ref<Sky> instance;

    void SetSkyboxID(quint8 skyboxID);

private:
    std::shared_ptr<engine::Texture> nebula_ = std::make_shared<engine::Texture>();
    engine::Model* dome_;
    QString name_;
};

void AddAsteroidBelt(engine::Node& parent);
/// Rubble that circles a body of radius 1.
engine::Node& AddRockRing(engine::Node& parent, const QColor& color);
/// One ring about `parent` for each radius.
void AddOrbitRings(engine::Node& parent, const std::vector<float>& radii);
void AddCrateModel(engine::Node& parent);
/// The flashes of a ground war on a body of the given radius.
engine::Node& AddInvasionEffect(engine::Node& parent, float radius);

} // namespace Tessaryne
