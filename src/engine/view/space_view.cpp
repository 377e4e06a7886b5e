#include "engine/view/space_view.h"

#include "engine/core/world.h"
#include "engine/space/graphics.h"
#include "engine/storage/assets.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuick3DGeometry>
#include <QQuick3DTextureData>
#include <cstring>

using namespace engine;

namespace view {
namespace {

QVector3D Mirrored(QVector3D vector) {
    return {vector.x(), vector.y(), -vector.z()};
}

QQuaternion Mirrored(const QQuaternion& rotation) {
    return {rotation.scalar(), -rotation.x(), -rotation.y(), rotation.z()};
}

template <class T> QByteArray Bytes(const std::vector<T>& items) {
    return {reinterpret_cast<const char*>(items.data()), qsizetype(items.size() * sizeof(T))};
}

QVariant AsUniform(const QVariant& value) {
    return value.typeId() == QMetaType::QColor ? QVariant(Channels(value.value<QColor>())) : value;
}

QByteArray ShaderUrl(const QString& name, const char* stage) {
    const QString folder = assets::Folder() + "/Shaders/";
    return QUrl::fromLocalFile(folder + (QFile::exists(folder + name + stage) ? name : "Basic") + stage).toEncoded();
}

/// Custom materials take their uniforms from QML properties, so each material's list is written out as QML.
QByteArray Describe(const Material& material) {
    static constexpr const char* culling[] = {"Back", "Front", "No"};
    QByteArray qml = "CustomMaterial { shadingMode: CustomMaterial.Unshaded\n";
    qml += "vertexShader: '" + ShaderUrl(material.shader, ".vert") + "'\n";
    qml += "fragmentShader: '" + ShaderUrl(material.shader, ".frag") + "'\n";
    qml += "cullMode: Material." + QByteArray(culling[int(material.sides)]) +
           (material.sides == Material::Sides::Both ? "Culling\n" : "FaceCulling\n");
    if (material.blend == Material::Blend::Blended)
        qml += "sourceBlend: CustomMaterial.One; destinationBlend: CustomMaterial.OneMinusSrcAlpha\n"
               "depthDrawMode: Material.NeverDepthDraw\n";
    qml += "property vector3d sunDirection; property vector3d sunColor; property vector3d ambient\n";
    for (const auto& [name, value] : material.Values()) {
        const int type = AsUniform(value).typeId();
        qml += type == QMetaType::QVector4D   ? "property vector4d "
               : type == QMetaType::QVector3D ? "property vector3d "
                                              : "property real ";
        qml += name + '\n';
    }
    for (const auto& [name, sampler] : material.Samplers())
        qml += "property TextureInput " + name + ": TextureInput {}\n";
    return qml + '}';
}

/// Hands a mesh to the renderer, mirrored into its space, and gives the mesh's radius. The layout of the vertices is
/// set only on a geometry's first upload, since particles and lines send new vertices every frame.
float Upload(const Mesh& mesh, QQuick3DGeometry& geometry, bool first) {
    QByteArray vertexData(qsizetype(mesh.vertices.size() * sizeof(Vertex)), Qt::Uninitialized);
    float radiusSquared = 0;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vertex vertex = mesh.vertices[i];
        vertex.position = Mirrored(vertex.position);
        vertex.normal = Mirrored(vertex.normal);
        radiusSquared = std::max(radiusSquared, vertex.position.lengthSquared());
        std::memcpy(vertexData.data() + i * sizeof(Vertex), &vertex, sizeof(Vertex));
    }
    // Mirroring turns the triangles inside out, so each is wound the other way.
    QByteArray indexData(Bytes(mesh.indices));
    auto* indices = reinterpret_cast<quint32*>(indexData.data());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        std::swap(indices[i + 1], indices[i + 2]);

    using Attribute = QQuick3DGeometry::Attribute;
    const float radius = std::sqrt(radiusSquared);
    if (first) {
        geometry.setStride(sizeof(Vertex));
        geometry.addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
        geometry.addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
        geometry.addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, uv), Attribute::F32Type);
        geometry.addAttribute(Attribute::ColorSemantic, offsetof(Vertex, color), Attribute::F32Type);
        geometry.addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    }
    geometry.setVertexData(vertexData);
    geometry.setIndexData(indexData);
    geometry.setBounds(Uniform(-radius), Uniform(radius));
    geometry.update();
    return radius;
}

/// A new picture that replaces one already shown waits for a later frame once this many texels were sent in one.
/// The renderer copies each picture and builds its smaller levels within the frame, and one large surface has two.
constexpr qint64 replacedTexelsPerFrame = 1 << 20;

/// What the renderer keeps of this many mirrors, long gone, comes to a few MiB.
constexpr unsigned renewedAfter = 1000;

/// The texture limit leaves pictures at least this high.
constexpr int leastHeight = 128;

/// Qt's own scaling would multiply the colours by alpha, which often holds something else.
QImage Halved(const QImage& whole) {
    QImage half(std::max(whole.width() / 2, 1), whole.height() / 2, whole.format());
    const int beside = whole.width() > 1 ? 4 : 0;
    for (int y = 0; y < half.height(); ++y) {
        const uchar *upper = whole.constScanLine(2 * y), *lower = whole.constScanLine(2 * y + 1);
        uchar* out = half.scanLine(y);
        for (int i = 0, end = half.width() * 4; i < end; ++i) {
            const int at = 2 * i - i % 4;
            out[i] = uchar((upper[at] + upper[at + beside] + lower[at] + lower[at + beside] + 2) / 4);
        }
    }
    return half;
}

/// The mirror kept for `source`, made afresh if it was another object's that had the same address.
template <class Map, class Key, class Source> auto& Lookup(Map& mirrors, const Key& key, const Source& source) {
    auto& mirror = mirrors[key];
    if (mirror.source.expired()) {
        mirror = {};
        mirror.source = source;
    }
    return mirror;
}

} // namespace

SpaceView::SpaceView(QQmlEngine& qml, QQuick3DObject& scene, QObject& camera)
    : qml_(qml), scene_(scene), lens_(camera) {}

SpaceView::~SpaceView() = default;

void SpaceView::Release::operator()(QQuick3DObject* object) const {
    // A material lets go of its textures before it goes.
    for (QObject* child : object->children())
        if (child->inherits("QQuick3DShaderUtilsTextureInput"))
            child->setProperty("texture", QVariant(child->property("texture").metaType()));
    // Each material that drew a texture leaves a watcher on it that calls its texture input when the texture dies,
    // and neither letting go nor the material's end removes it. A texture dies only after all its materials have
    // let it go, so its watchers have nothing left to do and would call inputs that may be gone.
    if (object->inherits("QQuick3DTexture"))
        QObject::disconnect(object, &QObject::destroyed, nullptr, nullptr);
    delete object;
}

SpaceView::Owned SpaceView::Make(const QByteArray& qml) {
    ++made_;
    auto& component = components_[qml];
    if (!component) {
        component = std::make_unique<QQmlComponent>(&qml_);
        component->setData("import QtQuick\nimport QtQuick3D\n" + qml, QUrl());
        if (component->isError())
            qFatal("%s", qPrintable(component->errorString()));
    }
    Owned object(qobject_cast<QQuick3DObject*>(component->create()));
    object->setParentItem(&scene_);
    return object;
}

void SpaceView::Present(Object& root) {
    ++frame_;
    painting_ = false;
    replacedTexels_ = 0;
    onView_ = 0;
    Forget();
    if (const Camera* camera = Camera::main) {
        const QVector3D origin = camera->Position();
        camera_ = camera->WorldPose(origin);
        lens_.setProperty("position", Mirrored(camera_.position));
        // The camera takes any rotation written as a change, and a change redraws the whole view.
        if (std::exchange(lensRotation_, camera_.rotation) != camera_.rotation)
            lens_.setProperty("rotation", Mirrored(camera_.rotation));
        lens_.setProperty("fieldOfView", camera->FieldOfView());
        lens_.setProperty("clipNear", camera->nearClip);
        lens_.setProperty("clipFar", camera->farClip);

        const auto before = std::tuple(sunDirection_, sunColor_, ambient_);
        ambient_ = Channels(camera->ambient).toVector3D();
        collected_.clear();
        Collect(root, {-origin});
        lighting_ += before != std::tuple(sunDirection_, sunColor_, ambient_);
        StartPainting();
        for (const auto& [material, batch] : batches_)
            batch->mesh->Clear();
        for (const auto& [model, pose] : collected_)
            PresentModel(*model, pose);
        for (const auto& [material, batch] : batches_)
            PresentModel(*batch, {});
    }
    Sweep();
}

void SpaceView::Collect(Object& object, const Pose& above) {
    auto* node = object.AsNode();
    const Pose pose = node ? above * node->local : above;
    if (Model* model = node ? node->AsModel() : nullptr) {
        collected_.emplace_back(model, pose);
    } else if (const auto* light = dynamic_cast<Light*>(node)) {
        sunDirection_ = Mirrored(pose.rotation * -forward);
        sunColor_ = Channels(light->color).toVector3D();
    }
    for (Object* child : object.Children())
        if (child->Visible())
            Collect(*child, pose);
}

void SpaceView::StartPainting() {
    // Workers take pictures of one size in the order asked, so the nearest model, the one in view, is first to appear.
    // Only textured models take part: a battle's thousands of glows have no pictures to wait for.
    nearest_.clear();
    for (const auto& [model, pose] : collected_)
        if (!model->material->Samplers().empty())
            nearest_.emplace_back((pose.position - camera_.position).lengthSquared(), model);
    std::ranges::sort(nearest_, {}, &std::pair<float, Model*>::first);
    // The nearest model that still waits for a picture is the one in view, and its first picture is urgent.
    bool urgent = true;
    for (const auto& [distance, model] : nearest_) {
        bool waiting = false;
        for (const auto& [name, sampler] : model->material->Samplers()) {
            sampler.texture->Poll(urgent);
            waiting = waiting || (sampler.texture->Layers().empty() && sampler.texture->Painting());
        }
        urgent = urgent && !waiting;
    }
}

void SpaceView::PresentModel(Model& model, Pose pose) {
    // Textures are painted even out of sight, so that a turn of the camera finds them ready.
    bool ready = true;
    for (const auto& [name, sampler] : model.material->Samplers()) {
        sampler.texture->Poll();
        painting_ = painting_ || sampler.texture->Painting();
        ready = ready && sampler.layer < std::ssize(sampler.texture->Layers());
    }
    if (model.billboard)
        pose.rotation = camera_.rotation;
    if (model.backdrop)
        pose.position = camera_.position;
    model.FaceCamera({pose.ToLocal(camera_.position), pose.rotation.conjugated() * camera_.rotation});
    if (!ready || model.mesh->indices.empty())
        return;
    if (model.batched)
        return AddToBatch(model, pose);

    const MeshMirror& mesh = PresentMesh(model.mesh);
    const float radius = mesh.radius * std::max({pose.scale.x(), pose.scale.y(), pose.scale.z()});
    if (!Camera::main->SeesLocal(camera_.rotation.conjugated() * (pose.position - camera_.position), radius))
        return;

    ModelMirror& mirror = models_[&model];
    if (!mirror.source)
        mirror = {&model, Make("Model { castsShadows: false; receivesShadows: false }")};
    QObject& object = *mirror.object;
    const ModelProperties& properties = PropertiesOf(object);
    QObject* material = PresentMaterial(model.material);
    if (std::exchange(mirror.mesh, model.mesh) != model.mesh)
        properties.geometry.write(&object, QVariant::fromValue<QObject*>(mesh.object.get()));
    if (std::exchange(mirror.material, model.material) != model.material) {
        const QQmlListReference materials(&object, "materials");
        materials.clear();
        materials.append(material);
    }
    const Pose* last = mirror.pose ? &*mirror.pose : nullptr;
    if (!last || last->position != pose.position)
        properties.position.write(&object, Mirrored(pose.position));
    if (!last || last->rotation != pose.rotation)
        properties.rotation.write(&object, Mirrored(pose.rotation));
    if (!last || last->scale != pose.scale)
        properties.scale.write(&object, pose.scale);
    mirror.pose = pose;
    // Blended models are drawn from far to near, and a backdrop is behind them all.
    if (model.backdrop && std::exchange(mirror.depthBias, Camera::main->farClip) != Camera::main->farClip)
        properties.depthBias.write(&object, mirror.depthBias);
    if (!std::exchange(mirror.shown, true))
        properties.visible.write(&object, true);
    mirror.presented = frame_;
    ++onView_;
}

void SpaceView::AddToBatch(const Model& model, const Pose& pose) {
    std::unique_ptr<Model>& batch = batches_[model.material.get()];
    if (!batch)
        batch = std::make_unique<Model>(std::make_shared<Mesh>(), model.material);
    Mesh& into = *batch->mesh;
    const auto first = quint32(into.vertices.size());
    for (Vertex vertex : model.mesh->vertices) {
        vertex.position = pose.ToWorld(vertex.position);
        vertex.normal = Rotated(pose.rotation, vertex.normal);
        into.vertices.push_back(vertex);
    }
    for (const quint32 index : model.mesh->indices)
        into.indices.push_back(first + index);
}

const SpaceView::ModelProperties& SpaceView::PropertiesOf(const QObject& model) {
    if (!modelProperties_) {
        const QMetaObject& type = *model.metaObject();
        const auto find = [&type](const char* name) { return type.property(type.indexOfProperty(name)); };
        modelProperties_ = {find("position"),  find("rotation"), find("scale"),
                            find("depthBias"), find("visible"),  find("geometry")};
    }
    return *modelProperties_;
}

SpaceView::MeshMirror& SpaceView::PresentMesh(const std::shared_ptr<Mesh>& mesh) {
    MeshMirror& mirror = Lookup(meshes_, mesh.get(), mesh);
    const bool first = !mirror.object;
    if (first) {
        ++made_;
        mirror.object.reset(new QQuick3DGeometry);
        mirror.object->setParentItem(&scene_);
    }
    if (std::exchange(mirror.version, mesh->version) != mesh->version)
        mirror.radius = Upload(*mesh, static_cast<QQuick3DGeometry&>(*mirror.object), first);
    return mirror;
}

QObject* SpaceView::PresentMaterial(const std::shared_ptr<Material>& material) {
    MaterialMirror& mirror = Lookup(materials_, material.get(), material);
    if (!mirror.object)
        mirror.object = Make(Describe(*material));
    QObject* object = mirror.object.get();
    if (std::exchange(mirror.presented, frame_) == frame_)
        return object;

    if (std::exchange(mirror.version, material->Version()) != material->Version())
        for (const auto& [name, value] : material->Values())
            object->setProperty(name.constData(), AsUniform(value));
    if (material->Values().contains("time"))
        object->setProperty("time", std::fmod(Now(), 3600.0));
    if (std::exchange(mirror.lighting, lighting_) != lighting_) {
        object->setProperty("sunDirection", sunDirection_);
        object->setProperty("sunColor", sunColor_);
        object->setProperty("ambient", ambient_);
    }
    for (const auto& [name, sampler] : material->Samplers()) {
        const Shared& texture = PresentTexture(sampler);
        Shared& held = mirror.textures[name];
        if (held == texture)
            continue;
        // The input takes the new texture before the old one may go.
        object->property(name.constData())
            .value<QObject*>()
            ->setProperty("texture", QVariant::fromValue<QObject*>(texture.get()));
        held = texture;
    }
    return object;
}

const SpaceView::Shared& SpaceView::PresentTexture(const Material::Sampler& sampler) {
    const Texture& texture = *sampler.texture;
    TextureMirror& mirror = Lookup(textures_, std::pair(&texture, sampler.layer), sampler.texture);
    if (!mirror.object) {
        mirror.object = Make("Texture { generateMipmaps: true; mipFilter: Texture.Nearest\n"
                             "tilingModeVertical: Texture.ClampToEdge }");
        mirror.data = new QQuick3DTextureData(mirror.object.get());
        mirror.data->setFormat(QQuick3DTextureData::RGBA8);
        mirror.object->setProperty("textureData", QVariant::fromValue(mirror.data));
    }
    if (std::exchange(mirror.fineFiltering, graphics.fineFiltering) != graphics.fineFiltering)
        mirror.object->setProperty("mipFilter", graphics.fineFiltering ? "Linear" : "Nearest");
    if (mirror.version != texture.Version() || mirror.limit != graphics.textureLimit) {
        // Until then the earlier picture is drawn, as it is while a painting is under way.
        const bool replacing = mirror.version.value_or(0) != 0;
        if (replacing && replacedTexels_ >= replacedTexelsPerFrame) {
            painting_ = true;
            return mirror.object;
        }
        mirror.version = texture.Version();
        mirror.limit = graphics.textureLimit;
        QImage picture = texture.Layers()[size_t(sampler.layer)];
        for (int i = 0; i < mirror.limit && picture.height() >= 2 * leastHeight; ++i)
            picture = Halved(picture);
        if (replacing)
            replacedTexels_ += qint64(picture.width()) * picture.height();
        mirror.data->setSize(picture.size());
        mirror.data->setTextureData({reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()});
    }
    return mirror.object;
}

bool SpaceView::Spent() const {
    // Only a frame that removes objects leaves mirrors without their things: the last drawing swept away the rest.
    // So the mirrors, thousands in a battle, are not looked through in every frame.
    if (made_ < renewedAfter || !World::Current().Removing())
        return false;
    // Hidden things keep their mirrors, so what has gone is weighed against what was on view.
    const auto gone = std::ranges::count_if(models_, [](const auto& entry) { return !entry.second.source; });
    return gone > 0 && gone * 4 >= onView_;
}

void SpaceView::Forget() {
    // A battle keeps thousands of mirrors, so they are looked through only in a frame that removes objects and the
    // next, when what those held goes too, and now and then for a mesh, material or texture that a model let go
    // of. Until then a stale mirror costs only memory: a new thing at its address is given a mirror of its own.
    constexpr unsigned framesBetween = 30;
    const bool removing = World::Current().Removing();
    if (!std::exchange(removing_, removing) && !removing && frame_ % framesBetween != 0)
        return;
    std::erase_if(models_, [](const auto& entry) { return !entry.second.source; });
    // A batch whose material nothing else holds has no models left to draw.
    std::erase_if(batches_, [](const auto& entry) { return entry.second->material.use_count() == 1; });
    // A texture forgotten here lives on while a material still holds it, so the order does not matter.
    const auto unused = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(materials_, unused);
    std::erase_if(textures_, unused);
    std::erase_if(meshes_, unused);
}

void SpaceView::Sweep() {
    for (auto& [model, mirror] : models_)
        if (mirror.presented != frame_ && std::exchange(mirror.shown, false))
            modelProperties_->visible.write(mirror.object.get(), false);
}

} // namespace view
