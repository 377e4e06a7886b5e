#pragma once

#include "engine/space/camera.h"
#include "engine/space/model.h"

#include <QMetaProperty>
#include <unordered_map>

class QQmlComponent;
class QQmlEngine;
class QQuick3DGeometry;
class QQuick3DObject;
class QQuick3DTextureData;

namespace view {

/// Mirrors the visible models of the object tree in Qt Quick 3D. This is the one place that knows the renderer's
/// right-handed space, which is centred on the camera so that small ships stay steady far from their star.
class SpaceView {
public:
    SpaceView(QQmlEngine& qml, QQuick3DObject& scene, QObject& camera);
    ~SpaceView();

    void Present(engine::Object& root);
    /// Some model in the scene still waits for a texture.
    bool Painting() const { return painting_; }
    /// The renderer keeps something of every mirror for as long as its view lives, long after the mirror has gone, so
    /// a view that has made many should give way to a new one, which starts clean. The time for it is a frame that
    /// has removed much of what is on view, since so much of the picture changes anyway.
    bool Spent() const;

private:
    struct Release {
        void operator()(QQuick3DObject* object) const;
    };
    using Owned = std::unique_ptr<QQuick3DObject, Release>;
    /// A texture is shared by the materials that show it, and dies after the last of them has let it go.
    using Shared = std::shared_ptr<QQuick3DObject>;

    template <class Source, class Holder = Owned> struct Mirror {
        std::weak_ptr<Source> source;
        Holder object;
        std::optional<unsigned> version;
    };
    struct MeshMirror : Mirror<engine::Mesh> {
        float radius = 0;
    };
    struct TextureMirror : Mirror<engine::Texture, Shared> {
        QQuick3DTextureData* data = nullptr;
        int limit = 0;
        bool fineFiltering = false;
    };
    struct MaterialMirror : Mirror<engine::Material> {
        MaterialMirror() = default;
        MaterialMirror(MaterialMirror&&) = default;
        MaterialMirror& operator=(MaterialMirror&&) = default;
        /// The material goes first, letting go of its textures, and only then may they die.
        ~MaterialMirror() { object.reset(); }

        /// Held for the material's texture inputs, which Qt lets dangle when their texture dies first.
        std::map<QByteArray, Shared> textures;
        unsigned presented = 0;
        unsigned lighting = 0;
    };
    struct ModelMirror {
        engine::Ref<engine::Model> source;
        Owned object;
        /// Held so that their mirrors outlive this one's use of them.
        std::shared_ptr<engine::Mesh> mesh;
        std::shared_ptr<engine::Material> material;
        unsigned presented = 0;
        /// What the renderer was last given, so that a model that stays put costs no writes.
        std::optional<engine::Pose> pose;
        float depthBias = 0;
        bool shown = false;
    };

    /// The properties written for every model each frame, found once: all models are of one type, and a search by
    /// name for each write costs more than the write.
    struct ModelProperties {
        QMetaProperty position, rotation, scale, depthBias, visible, geometry;
    };

    const ModelProperties& PropertiesOf(const QObject& model);
    /// Adds a batched model's triangles, in the camera's space, to the batch of its material.
    void AddToBatch(const engine::Model& model, const engine::Pose& pose);
    void Collect(engine::Object& object, const engine::Pose& above);
    void StartPainting();
    void PresentModel(engine::Model& model, engine::Pose pose);
    MeshMirror& PresentMesh(const std::shared_ptr<engine::Mesh>& mesh);
    QObject* PresentMaterial(const std::shared_ptr<engine::Material>& material);
    const Shared& PresentTexture(const engine::Material::Sampler& sampler);
    void Forget();
    void Sweep();
    Owned Make(const QByteArray& qml);

    QQmlEngine& qml_;
    QQuick3DObject& scene_;
    QObject& lens_;
    std::map<QByteArray, std::unique_ptr<QQmlComponent>> components_;
    std::map<std::pair<const engine::Texture*, int>, TextureMirror> textures_;
    std::unordered_map<const engine::Mesh*, MeshMirror> meshes_;
    std::unordered_map<const engine::Material*, MaterialMirror> materials_;
    std::unordered_map<const engine::Model*, ModelMirror> models_;
    /// The batched models' triangles of each material, drawn as one model at the camera.
    std::unordered_map<const engine::Material*, std::unique_ptr<engine::Model>> batches_;

    std::vector<std::pair<engine::Model*, engine::Pose>> collected_;
    std::vector<std::pair<float, engine::Model*>> nearest_;
    engine::Pose camera_;
    std::optional<QQuaternion> lensRotation_;
    std::optional<ModelProperties> modelProperties_;
    QVector3D sunDirection_, sunColor_, ambient_;
    unsigned lighting_ = 1;
    unsigned frame_ = 0;
    /// Mirrors made since the view began.
    unsigned made_ = 0;
    /// Models drawn in the last frame, batches apart.
    qsizetype onView_ = 0;
    bool painting_ = false;
    /// Objects were removed in the frame last drawn.
    bool removing_ = false;
    /// Texels sent to the renderer this frame for pictures that replace earlier ones.
    qint64 replacedTexels_ = 0;
};

} // namespace view
