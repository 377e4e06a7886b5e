#pragma once

#include "engine/space/mesh.h"
#include "engine/space/node.h"
#include "engine/space/texture.h"

#include <QVariant>
#include <map>

namespace engine {

/// How a mesh is drawn: assets/Shaders/<shader>.frag, with <shader>.vert or else Basic.vert, and their inputs.
/// Every value and texture is a uniform of its name, and must be set before the first drawing. The renderer adds
/// `sunDirection` (towards the sun), `sunColor` and `ambient`, and keeps a value named `time` up to date.
/// Colours reach the shader as they are, as vec4, and its output is shown as it is.
class Material {
public:
    /// A blended shader writes premultiplied alpha, so an alpha of 0 adds light.
    enum class Blend { Opaque, Blended };
    enum class Sides { Front, Back, Both };
    struct Sampler {
        std::shared_ptr<Texture> texture;
        int layer = 0;
    };

    explicit Material(QString shader, Blend blend = Blend::Opaque, Sides sides = Sides::Front)
        : shader(std::move(shader)), blend(blend), sides(sides) {}

    /// Takes a float, QVector3D, QVector4D or QColor.
    Material& Set(const QByteArray& name, const QVariant& value) {
        values_[name] = value;
        ++version_;
        return *this;
    }
    Material& SetTexture(const QByteArray& name, std::shared_ptr<Texture> texture, int layer = 0) {
        samplers_[name] = {std::move(texture), layer};
        return *this;
    }
    QVariant Get(const QByteArray& name) const { return values_.contains(name) ? values_.at(name) : QVariant(); }

    const std::map<QByteArray, QVariant>& Values() const { return values_; }
    const std::map<QByteArray, Sampler>& Samplers() const { return samplers_; }
    unsigned Version() const { return version_; }

    const QString shader;
    const Blend blend;
    const Sides sides;

private:
    std::map<QByteArray, QVariant> values_;
    std::map<QByteArray, Sampler> samplers_;
    unsigned version_ = 0;
};

/// Soft light in the vertices' colours, brightest in the middle of the uv square. With a `cover` of 0 it only
/// adds light; with 1 it also hides what is behind it, like smoke.
std::shared_ptr<Material> GlowMaterial(const QColor& tint = Qt::white, float cover = 0);
/// A picture, tinted by the vertices' colours.
std::shared_ptr<Material> SpriteMaterial(const QString& picture);
/// A surface in the vertices' colours, lit by the sun.
std::shared_ptr<Material> LitMaterial(const QColor& tint = Qt::white, float shine = 0.2f);

/// A node that is drawn. It appears once all its textures have a picture.
class Model : public Node {
public:
    Model(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, float size = 1)
        : mesh(std::move(mesh)), material(std::move(material)) {
        local.scale = Uniform(size);
    }

    Model* AsModel() override { return this; }

    /// Called just before drawing, with the camera's pose in this node's own space.
    virtual void FaceCamera(const Pose&) {}

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    /// Drawn turned as the camera is.
    bool billboard = false;
    /// Drawn around the camera wherever that is, like the sky.
    bool backdrop = false;
    /// Drawn in one mesh with the other batched models of its material, in place of an object of its own in the
    /// renderer. For the many small glows of a shared material that only add light, whose order does not matter.
    bool batched = false;
};

} // namespace engine
