#include "engine/view/window.h"

#include "engine/space/texture.h"
#include "engine/view/clearance.h"
#include "engine/view/space_view.h"

#include <QOpenGLContext>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuick3DObject>
#include <QQuickGraphicsConfiguration>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QScreen>
// Private: the renderer offers no public way to let go of what it keeps once nothing draws with it (see DropIdle...).
#include <QtGui/private/qfontengine_p.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/private/qsgadaptationlayer_p.h>
#include <QtQuick/private/qsgbatchrenderer_p.h>
#include <QtQuick/private/qsgcontext_p.h>
#include <cmath>
#include <functional>
#include <ranges>
#include <span>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void qml_register_types_Tessaryne();

namespace view {
namespace {

/// Name under which a cache of drawn letters that a face's texts no longer look up stays with the renderer, which
/// deletes it with the others at the end, until no text draws from it.
const QString retiredLetters = QStringLiteral("retired letters ");

/// Lets go of the renderer's caches of drawn letters, one for each face and weight, that no text on view draws from.
/// The renderer frees such a cache only once none of its letters is counted in use, and a blank letter (a space that
/// only a fallback face has, say) is never counted out again; so a face that has drawn one would keep every letter it
/// ever drew for the window's life, and text in many scripts would fill memory cache by cache. Each text on view
/// registers its glyphs' node with the cache that it draws from, so a cache with none registered has nobody to serve.
/// A cache that a text on view still draws from holds every letter that its face has drawn since it was made, up to
/// all that the face has; at a renewal such a cache is set aside under another name, so that texts laid out again
/// make a new one of only the letters on view, and the old one goes once the last text has left it. Between renewals
/// only the caches set aside are looked at. Returns how many of those are still drawn from. Call between frames.
int DropIdleLetters(QQuickWindow& window, bool renewal) {
    struct Caches : QSGRenderContext {
        static QHash<QString, QSGDistanceFieldGlyphCache*>& Of(QSGRenderContext& context) {
            return context.*(&Caches::m_glyphCaches);
        }
    };
    // The list of registered nodes is not open to reading; a probe put at its head sees whether another follows.
    struct Probe : QSGDistanceFieldGlyphConsumer {
        void invalidateGlyphs(const QVector<quint32>& /*glyphs*/) override {}
    };
    QSGRenderContext* context = QQuickWindowPrivate::get(&window)->context;
    if (!context)
        return 0;
    QHash<QString, QSGDistanceFieldGlyphCache*>& caches = Caches::Of(*context);
    std::vector<QSGDistanceFieldGlyphCache*> busy;
    int retired = 0;
    for (auto cache = caches.begin(); cache != caches.end();) {
        const bool setAside = cache.key().startsWith(retiredLetters);
        if (!renewal && !setAside) {
            ++cache;
            continue;
        }
        Probe probe;
        cache.value()->registerGlyphNode(&probe);
        const bool idle = probe.node._next == nullptr;
        cache.value()->unregisterGlyphNode(&probe);
        if (idle) {
            delete cache.value();
            cache = caches.erase(cache);
        } else if (setAside) {
            ++retired;
            ++cache;
        } else {
            busy.push_back(cache.value());
            cache = caches.erase(cache);
        }
    }
    static quint64 serial = 0;
    for (QSGDistanceFieldGlyphCache* cache : busy)
        caches.insert(retiredLetters + QString::number(++serial), cache);
    return retired + int(busy.size());
}

namespace batches {
/// Opens a private member to use: explicit instantiation may name it, and the friend hands its pointer out.
template <auto member, class Tag> struct Opening {
    friend decltype(member) MemberOf(Tag) { return member; }
};
using QSGBatchRenderer::Batch;
using QSGBatchRenderer::Renderer;
struct Opaque {
    friend QDataBuffer<Batch*> Renderer::*MemberOf(Opaque);
};
struct Alpha {
    friend QDataBuffer<Batch*> Renderer::*MemberOf(Alpha);
};
struct Pool {
    friend QDataBuffer<Batch*> Renderer::*MemberOf(Pool);
};
struct VertexUploads {
    friend QDataBuffer<char> Renderer::*MemberOf(VertexUploads);
};
struct IndexUploads {
    friend QDataBuffer<char> Renderer::*MemberOf(IndexUploads);
};
struct Rebuild {
    friend uint Renderer::*MemberOf(Rebuild);
};
struct Recycle {
    friend void (Renderer::*MemberOf(Recycle))(Batch*);
};
template struct Opening<&Renderer::m_opaqueBatches, Opaque>;
template struct Opening<&Renderer::m_alphaBatches, Alpha>;
template struct Opening<&Renderer::m_batchPool, Pool>;
template struct Opening<&Renderer::m_vertexUploadPool, VertexUploads>;
template struct Opening<&Renderer::m_indexUploadPool, IndexUploads>;
template struct Opening<&Renderer::m_rebuild, Rebuild>;
template struct Opening<&Renderer::invalidateAndRecycleBatch, Recycle>;
} // namespace batches

/// Lets go of the 2D renderer's batches, each with the vertex and index buffers of the most that it ever held, and of
/// the areas it fills them from, as large as the largest batch. The renderer keeps every batch it has made in a pool
/// for reuse and never shrinks a buffer or an area, and its release of cached resources leaves them alone; so a crowd
/// of long texts drawn once, or of plates, kept its buffers for the window's life, and under varied text they crept
/// up batch by batch. The batches on view are taken apart the way the renderer itself does at a full rebuild, which
/// the next frame then does with buffers of the sizes needed. Call between frames.
void DropBatches(QQuickWindow& window) {
    using namespace batches;
    auto* renderer = dynamic_cast<Renderer*>(QQuickWindowPrivate::get(&window)->renderer);
    if (!renderer)
        return;
    for (QDataBuffer<Batch*>* drawn : {&(renderer->*MemberOf(Opaque{})), &(renderer->*MemberOf(Alpha{}))}) {
        for (int i = 0; i < drawn->size(); ++i)
            (renderer->*MemberOf(Recycle{}))(drawn->at(i));
        drawn->reset();
    }
    renderer->*MemberOf(Rebuild{}) = 0xffff;
    // A buffer's data points into the upload areas only while a frame fills it. The graphics objects themselves are
    // released by the hardware interface at the end of a frame.
    QDataBuffer<Batch*>& pool = renderer->*MemberOf(Pool{});
    for (int i = 0; i < pool.size(); ++i) {
        Batch* batch = pool.at(i);
        delete batch->vbo.buf;
        delete batch->ibo.buf;
        delete batch->ubuf;
        delete batch->stencilClipState.srb;
        delete batch->stencilClipState.vbuf;
        delete batch->stencilClipState.ibuf;
        delete batch->stencilClipState.ubuf;
        delete batch;
    }
    pool.reset();
    for (QDataBuffer<char>* uploads :
         {&(renderer->*MemberOf(VertexUploads{})), &(renderer->*MemberOf(IndexUploads{}))}) {
        uploads->reset();
        uploads->shrink(0);
    }
}

/// Lets go of the faces whose letters are drawn as pictures rather than as distance fields, and of their caches of
/// those letters, once no text holds them. The renderer holds each such face for as long as it lives, with every
/// letter it drew at that face's size, so text at many sizes kept a face and a cache for each. A face held by
/// nothing else is held only by the renderer, as at its own cleanup, which then deletes it. Call between frames.
void DropIdleFaces(QQuickWindow& window) {
    struct Faces : QSGRenderContext {
        static QSet<QFontEngine*>& Of(QSGRenderContext& context) { return context.*(&Faces::m_fontEnginesToClean); }
    };
    QSGRenderContext* context = QQuickWindowPrivate::get(&window)->context;
    if (!context)
        return;
    QSet<QFontEngine*>& faces = Faces::Of(*context);
    for (auto face = faces.begin(); face != faces.end();) {
        if ((*face)->ref.loadAcquire() == 1) {
            if (!(*face)->ref.deref())
                delete *face;
            face = faces.erase(face);
        } else {
            ++face;
        }
    }
}

/// Serves "image://art/<resource path>", multiplied by a colour when "?<AARRGGBB>" follows.
class ArtProvider : public QQuickImageProvider {
public:
    ArtProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& wanted) override {
        QImage picture = engine::ReadPicture(id.section('?', 0, 0), wanted);
        if (const QString tint = id.section('?', 1); !tint.isEmpty() && !picture.isNull()) {
            const QRgb by = tint.toUInt(nullptr, 16);
            picture.convertTo(QImage::Format_ARGB32);
            for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(picture.bits()), size_t(picture.sizeInBytes() / 4)))
                pixel = qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255,
                              qBlue(pixel) * qBlue(by) / 255, qAlpha(pixel) * qAlpha(by) / 255);
        }
        *size = picture.size();
        return picture;
    }
};

QQuickItem* TopmostControl(QQuickItem* item, QPointF point, const QQuickItem* skipped) {
    const bool inside = item->contains(item->mapFromScene(point));
    if (item == skipped || !item->isVisible() || (item->clip() && !inside) || item->inherits("QQuick3DViewport"))
        return nullptr;
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        if (QQuickItem* control = TopmostControl(*child, point, skipped))
            return control;
    // Texts accept presses only for the sake of links, and the overlay only for its popups.
    const bool takesClicks =
        item->acceptedMouseButtons() && !item->inherits("QQuickText") && !item->inherits("QQuickOverlay");
    return inside && takesClicks ? item : nullptr;
}

} // namespace

void PrepareGraphics() {
    // The world is stepped and drawn on one thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format;
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
#ifdef __GLIBC__
    // Software rendering frees and takes back large blocks every frame.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
#endif
}

QString GraphicsProblem() {
    QOpenGLContext context;
    return context.create() && context.format().majorVersion() >= 3 ? QString() : "OpenGL 3.3 is not available.";
}

Window::Window(engine::World& world) : world_(world) {
    [[maybe_unused]] static const bool registered = (qml_register_types_Tessaryne(), true);
    engine()->addImportPath("qrc:/");
    engine()->addImageProvider("art", new ArtProvider);
    // The 3D view leaves its depths in the window's buffer, where near things would hide the layouts.
    QQuickGraphicsConfiguration graphics;
    graphics.setDepthBufferFor2D(false);
    setGraphicsConfiguration(graphics);
    setColor(Qt::black);
    setResizeMode(SizeRootObjectToView);
    setSource(QUrl("qrc:/Tessaryne/Stage.qml"));
    if (!rootObject())
        qFatal("The interface could not be loaded.");
    world_.present = [this] { Present(); };
}

Window::~Window() {
    world_.present = nullptr;
    layouts_.clear();
    space_.reset();
}

void Window::RunFrames() {
    pacer_.setSingleShot(true);
    pacer_.setTimerType(Qt::PreciseTimer);
    connect(&pacer_, &QTimer::timeout, this, &Window::RunFrame);
    clock_.start();
    pacer_.start(0);
}

void Window::RunFrame() {
    // After a stall the world goes on from where it was, instead of leaping.
    constexpr double longestFrame = 1.0 / 3;
    constexpr double shortestFrame = 1.0 / 300;
    const auto now = [this] { return double(clock_.nsecsElapsed()) / 1e9; };

    // A window that cannot be seen draws nothing, and its world is stepped only often enough to keep the
    // connection and the timers going.
    constexpr double unseenFrame = 0.25;

    const double start = now();
    world_.Step(std::min(start - std::exchange(lastFrame_, start), longestFrame));
    FollowDisplaySettings();
    const double period =
        Unseen() ? unseenFrame
                 : std::max(world_.refreshesPerFrame / std::max(screen()->refreshRate(), 30.0), shortestFrame);
    nextFrame_ = std::max(nextFrame_ + period, start);
    pacer_.start(std::max(0, int((nextFrame_ - now()) * 1000)));
}

void Window::FollowDisplaySettings() {
    const engine::Graphics& graphics = engine::graphics;
    reportContentOrientationChange(graphics.upsideDown ? Qt::InvertedLandscapeOrientation : Qt::PrimaryOrientation);
    const double detail = graphics.resolution.height() / (height() * devicePixelRatio());
    rootObject()->setProperty("detail", graphics.fullscreen ? std::min(detail, 1.0) : 1.0);

    const std::pair wanted(graphics.resolution, graphics.fullscreen);
    if (std::exchange(display_, wanted) == wanted)
        return;
    setWindowStates(graphics.fullscreen ? Qt::WindowFullScreen : Qt::WindowNoState);
    resize(graphics.fullscreen ? screen()->size()
                               : (graphics.resolution / devicePixelRatio()).boundedTo(screen()->availableSize()));
}

void Window::FollowFingers() {
    // What a fingertip needs (7 mm, and no less than Android's 48 density-independent pixels) and the least height of
    // a readable letter (2.2 mm), in window pixels; nothing where a mouse points.
    constexpr double fingerMm = 7;
    constexpr double letterMm = 2.2;
    constexpr double leastFinger = 48;
    double finger = 0;
    double letter = 0;
    if (world_.platform.android) {
        const double inches = world_.platform.screenInches;
        const double perMm = inches > 0 ? std::hypot(width(), height()) / (inches * 25.4)
                                        : screen()->physicalDotsPerInch() / 25.4 / devicePixelRatio();
        finger = std::max(fingerMm * perMm, inches > 0 ? 0 : leastFinger);
        letter = letterMm * perMm;
    }
    world_.input.fingerPixels = float(finger);
    QQuickItem& stage = *rootObject();
    if (stage.property("fingerPixels").toDouble() != finger)
        stage.setProperty("fingerPixels", finger);
    if (stage.property("letterPixels").toDouble() != letter)
        stage.setProperty("letterPixels", letter);
}

void Window::FollowEffectSettings() {
    const engine::Graphics& graphics = engine::graphics;
    if (auto* effect = rootObject()->property("effect").value<QObject*>()) {
        effect->setProperty("bloom", graphics.bloom);
        effect->setProperty("fxaa", graphics.fxaa);
        effect->setProperty("hdr", graphics.hdr);
    }
    rootObject()->setProperty("postProcessing", graphics.postProcessing && (graphics.bloom > 0 || graphics.fxaa));
}

void Window::Present() {
    std::erase_if(layouts_, [](const auto& entry) { return !entry.second.screen; });
    for (ui::Screen* screen : ui::Screen::All()) {
        if (screen->Visible() && !layouts_.contains(screen))
            layouts_[screen] = {screen, Load(*screen)};
        if (QQuickItem* layout = LayoutOf(*screen)) {
            layout->setVisible(screen->Visible());
            layout->setZ(screen->Depth());
            layout->setOpacity(screen->Opacity());
        }
    }
    FollowSceneChanges();
    FollowFingers();
    FollowEffectSettings();
    // A window that cannot be seen shows nothing, so that the changes under it cost no drawing.
    const bool unseen = Unseen();
    rootObject()->setVisible(!unseen);
    if (space_ && !unseen)
        space_->Present(world_.Root());
    Clearance::Present();
}

bool Window::Unseen() const {
    return !isExposed() || visibility() == Minimized || visibility() == Hidden;
}

void Window::FollowSceneChanges() {
    // Caches of letters set aside at the last renewal go as soon as their texts have been laid out again.
    if (retiredLetters_ > 0)
        retiredLetters_ = DropIdleLetters(*this, false);
    // The renderer keeps what it has set up for each object that it has drawn, for as long as its 3D view lives. So
    // each scene gets a view of its own, and a view that has drawn many things is replaced in a frame that changes
    // much of the picture: the old one goes, a frame is drawn without it, and a new one comes.
    if (space_ && spaceScene_ == world_.SceneIndex() && !space_->Spent() && !renew_)
        return;
    renew_ = false;
    if (space_) {
        space_.reset();
        rootObject()->setProperty("spaceLoaded", false);
        // The 2D renderer, too, keeps the buffers of the most that it has drawn at once, such as
        // a battle's crowd of plates spread over the field; the frame without a view is one where they can go.
        releaseResources();
        // Text in many scripts brings in a font for each, and each font keeps the letters that it has shaped. The
        // window takes this frame as a change of the fonts on offer: fonts that no text holds any more go, even a
        // hidden one's, and the texts lay out again. The renderer's caches of drawn letters that no text on view
        // draws from go too.
        QMetaObject::invokeMethod(this, "handleFontDatabaseChanged");
        retiredLetters_ = DropIdleLetters(*this, true);
        DropIdleFaces(*this);
        DropBatches(*this);
        return;
    }
    rootObject()->setProperty("spaceLoaded", true);
    space_ = std::make_unique<SpaceView>(*engine(), *rootObject()->property("scene").value<QQuick3DObject*>(),
                                         *rootObject()->property("camera").value<QObject*>());
    spaceScene_ = world_.SceneIndex();
}

std::unique_ptr<QQuickItem> Window::Load(ui::Screen& screen) {
    QQmlComponent component(engine(), QUrl("qrc:/Tessaryne/" + screen.Name() + ".qml"));
    const QVariantMap properties{{"screen", screen.Exports()}, {"parent", rootObject()->property("canvas")}};
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
    if (!item)
        qWarning().noquote() << component.errorString();
    return item;
}

QQuickItem* Window::LayoutOf(const ui::Screen& screen) const {
    const auto layout = layouts_.find(&screen);
    return layout == layouts_.end() ? nullptr : layout->second.item.get();
}

QQuickItem* Window::ControlAt(QPointF point, const QQuickItem* skipped) const {
    return TopmostControl(contentItem(), point, skipped);
}

bool Window::CloseMenus() {
    // A dropdown's menu is a popup over everything, in the window's overlay; it takes no focus, so no key reaches it.
    const QList<QQuickItem*> layers = contentItem()->childItems();
    if (std::ranges::none_of(layers, [](const QQuickItem* layer) {
            return layer->inherits("QQuickOverlay") && std::ranges::any_of(layer->childItems(), &QQuickItem::isVisible);
        }))
        return false;
    // The items that a view makes for its rows have no owner among the layout's objects, so the popups are sought
    // along the items as they stand: those declared in an item, and a dropdown's own.
    bool closed = false;
    const auto close = [&closed](QObject* popup) {
        if (popup && popup->inherits("QQuickPopup") && popup->property("opened").toBool())
            closed = QMetaObject::invokeMethod(popup, "close") || closed;
    };
    const std::function<void(QQuickItem&)> walk = [&](QQuickItem& item) {
        for (QObject* child : item.children())
            close(child);
        close(item.property("popup").value<QObject*>());
        for (QQuickItem* child : item.childItems())
            walk(*child);
    };
    for (const auto& [screen, layout] : layouts_)
        if (layout.item)
            walk(*layout.item);
    return closed;
}

bool Window::Painting() const {
    return !space_ || space_->Painting();
}

bool Window::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::WindowStateChange:
        // A restored window draws at once, instead of at the end of its slow wait.
        if (pacer_.isActive() && !Unseen())
            pacer_.start(0);
        break;
    case QEvent::Resize:
        world_.input.screen = QSizeF(size().expandedTo({1, 1}));
        break;
    case QEvent::KeyPress:
        // Escape, or the back key, closes an open dropdown and nothing else.
        if (const int key = static_cast<QKeyEvent&>(*event).key();
            (key == Qt::Key_Escape || key == Qt::Key_Back) && CloseMenus())
            return true;
        ReadKey(static_cast<QKeyEvent&>(*event));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        ReadMouse(static_cast<QSinglePointEvent&>(*event));
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        ReadTouches(static_cast<QTouchEvent&>(*event));
        break;
    case QEvent::TouchCancel:
        world_.input.touches.clear();
        break;
    default:
        break;
    }
    return QQuickView::event(event);
}

QVector2D Window::FromBottom(QPointF point) const {
    return {float(point.x()), float(height() - point.y())};
}

void Window::ReadKey(const QKeyEvent& event) {
    using engine::Key;
    static const std::map<int, Key> keys{{Qt::Key_Return, Key::Return},
                                         {Qt::Key_Enter, Key::Return},
                                         {Qt::Key_Escape, Key::Escape},
                                         {Qt::Key_Back, Key::Escape},
                                         {Qt::Key_Backspace, Key::Backspace}};
    const auto key = keys.find(event.key());
    if (key == keys.end() || event.isAutoRepeat())
        return;
    const QQuickItem* focus = activeFocusItem();
    const auto* input = focus ? qobject_cast<ui::TextInput*>(focus->property("widget").value<QObject*>()) : nullptr;
    if (input && key->second == Key::Return && (input->onSubmit || focus->inherits("QQuickTextEdit")))
        return;
    world_.input.keys.push_back(key->second);
    world_.input.editingText = input;
}

void Window::ReadMouse(const QSinglePointEvent& event) {
    engine::Input& input = world_.input;
    // A press keeps its position until a frame has seen it.
    if (!input.mousePressed)
        input.mouse = FromBottom(event.position());
    if (event.type() == QEvent::Wheel) {
        input.wheel += float(static_cast<const QWheelEvent&>(event).angleDelta().y()) / 120;
        if (!input.mouseHeld)
            input.mouseOverInterface = ControlAt(event.position());
    } else if (event.button() == Qt::LeftButton) {
        input.mouseHeld = event.type() == QEvent::MouseButtonPress;
        if (!input.mouseHeld)
            return;
        input.mousePressed = true;
        input.mouseOverInterface = ControlAt(event.position());
        if (!input.mouseOverInterface && activeFocusItem())
            activeFocusItem()->setFocus(false);
    }
}

void Window::ReadTouches(const QTouchEvent& event) {
    using engine::Touch;
    auto& touches = world_.input.touches;
    for (const QEventPoint& point : event.points()) {
        const QVector2D position = FromBottom(point.position());
        if (point.state() == QEventPoint::Pressed) {
            std::erase_if(touches, [&](const Touch& touch) { return touch.finger == point.id(); });
            touches.push_back({point.id(), Touch::Phase::Began, position, {}, ControlAt(point.position()) != nullptr});
            continue;
        }
        const auto touch = std::ranges::find(touches, point.id(), &Touch::finger);
        if (touch == touches.end())
            continue;
        touch->lifted = point.state() == QEventPoint::Released;
        if (position != touch->position && touch->phase != Touch::Phase::Began) {
            touch->phase = Touch::Phase::Moved;
            touch->delta += position - std::exchange(touch->position, position);
        }
    }
}

} // namespace view
