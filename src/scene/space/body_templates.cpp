#include "scene/space/body_templates.h"

#include "catalogue/planet_types.h"
#include "core/shell/scenes.h"
#include "engine/space/camera.h"
#include "engine/storage/assets.h"
#include "scene/space/planet.h"

#include <QJsonObject>

namespace Tessaryne {

using namespace engine;

namespace {

bool IsMoonClass(quint8 type) {
    return (type >= 193 && type <= 200) || type == 239;
}

QJsonObject Recipe(const QString& name) {
    static const QJsonObject recipes = assets::Json("Bodies/bodies.json").object();
    for (const QString& key : {name, QString(name.contains("Sun")                                 ? "OrangeSun"
                                             : name.contains("Moon") || name.contains("Asteroid") ? "Helium3Moon"
                                                                                                  : "Amerald")})
        if (recipes.contains(key))
            return recipes[key].toObject();
    return {};
}

QColor ColorOf(const QJsonValue& value) {
    return QColor::fromString(value.toString());
}

void BuildStar(Planet& star, const QJsonObject& recipe) {
    const QColor color = ColorOf(recipe["color"]);
    auto material = std::make_shared<Material>("Star");
    material->Set("tint", color).Set("time", 0.0f);
    star.Add<Model>(SphereMesh(), material, star.radius);
    star.Add<Model>(QuadMesh(), GlowMaterial(color), star.radius * 3.2f).billboard = true;
    star.light = &star.Add<Light>();
    star.layer = Layers::star;
}

void BuildWorld(Planet& body, const QJsonObject& recipe) {
    SurfaceLook& look = body.planetSurfaceGraph.emplace();
    look.gas = recipe["gas"].toBool();
    look.seed = recipe["seed"].toInt();
    look.starDistance = float(recipe["starDistance"].toDouble(0.5));
    look.seaLevel = float(recipe["seaLevel"].toDouble());
    for (const auto& [key, color] : {std::pair{"land1", &look.land1},
                                     {"land2", &look.land2},
                                     {"water1", &look.water1},
                                     {"water2", &look.water2},
                                     {"foliage1", &look.foliage1},
                                     {"foliage2", &look.foliage2},
                                     {"ice", &look.ice}})
        if (recipe.contains(key))
            *color = ColorOf(recipe[key]);

    body.cityColor = ColorOf(recipe["cities"]);
    auto material = std::make_shared<Material>("Planet");
    material->SetTexture("surface", body.surface, 0).SetTexture("detail", body.surface, 1);
    material->Set("cloudColor", ColorOf(recipe["clouds"]))
        .Set("cityColor", body.cityColor)
        .Set("pollution", 0.0f)
        .Set("time", 0.0f);
    body.planetRenderer = &body.Add<Model>(SphereMesh(), material, body.radius);
    body.planetRenderer->Add<Rotation>(1.0f);

    if (recipe.contains("atmosphere")) {
        auto air = std::make_shared<Material>("Atmosphere", Material::Blend::Blended);
        air->Set("mainColor", ColorOf(recipe["atmosphere"])).Set("power", 3.0f).Set("pollution", 0.0f);
        body.atmoRenderer = &body.Add<Model>(SphereMesh(), air, body.radius * 1.05f);
    }
}

} // namespace

QString PlanetTemplate(quint8 type) {
    if (type == creationPhaseType)
        return "Phase1Creation";
    if (type == 211 || type == 217)
        return "SmallAsteroid";
    if (type == 218 || type == 219)
        return type == 218 ? "MediumAsteroid" : "LargeAsteroid";
    if (type >= 209 && type <= 238)
        return AsteroidName(type).replace("Comet", "Asteroid").remove(' ');
    const bool homePlanet = type == 241 || (type >= firstHomeType && type % 2 == 0);
    if ((type >= 2 && type <= 31) || IsMoonClass(type) || homePlanet)
        return GetPlanetNameFromType(type).remove(' ');
    return "Amerald";
}

QString MoonTemplate(quint8 type) {
    return IsMoonClass(type) || type == creationPhaseType ? PlanetTemplate(type) : "Helium3Moon";
}

QString StarTemplate(quint8 type) {
    constexpr std::array suns{"OrangeSun",   "BlueSun", "BrownSun", "GreenSun",       "PinkSun",  "PurpleSun",
                              "SuperRedSun", "TealSun", "WhiteSun", "YellowGreenSun", "YellowSun"};
    return type < suns.size() ? suns[type] : type == 255 ? "BlackHole" : "RedSun";
}

void ApplyTemplate(Planet& body, const QString& templateName) {
    const QJsonObject recipe = Recipe(body.IsStar() ? "OrangeSun" : templateName);
    body.radius = float(recipe["radius"].toDouble());
    body.collider = Uniform(body.radius);
    body.layer = Layers::planet;
    (body.IsStar() ? BuildStar : BuildWorld)(body, recipe);
}

} // namespace Tessaryne
