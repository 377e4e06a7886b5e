/*
 * Makes the stock materials, each with a shader, its blending and the starting values of its
 * inputs.
 */
#include "engine/space/model.h"

namespace engine {

std::shared_ptr<Material> GlowMaterial(const QColor& tint, float cover) {
    auto material = std::make_shared<Material>("Glow", Material::Blend::Blended, Material::Sides::Both);
    material->Set("tint", tint).Set("cover", cover);
    return material;
}

std::shared_ptr<Material> SpriteMaterial(const QString& picture) {
    auto material = std::make_shared<Material>("Sprite", Material::Blend::Blended, Material::Sides::Both);
    // White is set because every input needs a value before the first drawing.
    material->Set("tint", QColor(Qt::white)).SetTexture("picture", Texture::Load(picture));
    return material;
}

std::shared_ptr<Material> LitMaterial(const QColor& tint, float shine) {
    // Keeps the defaults, opaque and front side only, so the mesh's winding matters here.
    auto material = std::make_shared<Material>("Lit");
    material->Set("tint", tint).Set("shine", shine);
    return material;
}

} // namespace engine
