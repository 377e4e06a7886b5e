#include "core/connection/loading_screen.h"

#include "engine/core/world.h"
#include "engine/storage/assets.h"
#include "scene/feedback/motion.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Tessaryne {

LoadingScreen::LoadingScreen() : Screen("LoadingScreen", ui::Layer::Loading) {
    static const QJsonObject content = engine::assets::Json("Texts/loading.json").object();
    const QJsonArray pictures = content["pictures"].toArray(), tips = content["tips"].toArray();
    // One draw more than there are pictures keeps the overlay's own, which is the last of them.
    const int draw = engine::Rnd().Integer(0, int(pictures.size()) + 1);
    const QJsonValue picture = pictures[std::min<qsizetype>(draw, pictures.size() - 1)];
    image.SetSprite(picture["path"].toString());
    backgroundDesc.SetText(picture["caption"].toString());
    tip.SetText(engine::Rnd().Pick(tips).toString());
    spinner.Add<SpinUI>(QVector3D(0, 0, -240));
}

} // namespace Tessaryne
