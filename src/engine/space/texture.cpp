#include "engine/space/texture.h"

#include "engine/storage/assets.h"

#include <QImageReader>
#include <QThreadPool>
#include <atomic>
#include <sys/resource.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr int texelsPerBand = 1 << 15;
/// A picture is cut into at least this many bands, so that even a small one is shared among several workers.
constexpr int leastBands = 4;
/// An urgent picture is cut finer, since it is waited for and its workers are free to take it at once.
constexpr int urgentBands = 8;

/// Work that has not begun is dropped at exit, which need not wait for pictures that nobody will see.
struct Pool : QThreadPool {
    explicit Pool(int threads) { setMaxThreadCount(std::max(1, threads)); }
    ~Pool() override { clear(); }
};

/// The first picture of the model in view is what keeps it off the screen, so it is painted at the usual priority
/// and by workers of its own, which other painting never keeps busy.
QThreadPool& Urgent() {
    static Pool pool(QThread::idealThreadCount() - 1); // the main thread keeps a core
    return pool;
}

/// All other pictures are background work, which takes only the time that drawing leaves: the renderer's threads,
/// the main thread and urgent pictures go first whenever they want a core, so frames keep their pace. Each thread
/// has a niceness of its own. Even at the lowest priority, a worker on every core still slows frames, so the workers
/// are kept to a quarter of the cores.
QThreadPool& Background() {
    static Pool pool(QThread::idealThreadCount() / 4);
    return pool;
}

void Yield() {
    static thread_local const bool lowered = setpriority(PRIO_PROCESS, id_t(gettid()), 19) == 0;
    (void)lowered;
}

} // namespace

struct Texture::Job {
    Painter painter;
    QSize size;
    bool urgent = false;
    std::vector<QImage> layers;
    std::atomic<int> bandsLeft = 0;
};

Texture::Texture(const QImage& picture) : layers_{picture.convertToFormat(QImage::Format_RGBA8888)}, version_(1) {}

std::shared_ptr<Texture> Texture::Load(const QString& path, int size) {
    static std::map<std::pair<QString, int>, std::weak_ptr<Texture>> loaded;
    auto& entry = loaded[{path, size}];
    auto texture = entry.lock();
    if (!texture)
        entry = texture = std::make_shared<Texture>(ReadPicture(path, {size, size}));
    return texture;
}

void Texture::Paint(Painter painter, int layerCount, std::vector<QSize> sizes) {
    // A first picture under way is finished, so that the texture is not left without one for longer.
    if (!layers_.empty() || layerCount != layerCount_)
        job_.reset();
    painter_ = std::move(painter);
    layerCount_ = layerCount;
    sizes_ = std::move(sizes);
}

void Texture::Poll(bool urgent) {
    if (job_ && job_->bandsLeft == 0) {
        layers_ = std::move(job_->layers);
        ++version_;
        job_.reset();
    }
    urgent = urgent && layers_.empty();
    if (job_ && urgent && !job_->urgent) {
        // A first picture left to the background becomes urgent once it is looked at; bands that it has begun are
        // painted again, and those it has not are skipped.
        StartJob(job_->size, true, job_->painter);
    } else if (!job_ && !sizes_.empty()) {
        StartJob(sizes_.front(), urgent, painter_);
        sizes_.erase(sizes_.begin());
    }
}

void Texture::StartJob(QSize size, bool urgent, Painter painter) {
    job_ = std::make_shared<Job>();
    job_->painter = std::move(painter);
    job_->size = size;
    job_->urgent = urgent;
    std::vector<Texel*> texels;
    for (int layer = 0; layer < layerCount_; ++layer)
        texels.push_back(reinterpret_cast<Texel*>(job_->layers.emplace_back(size, QImage::Format_RGBA8888).bits()));

    const int rows =
        std::max(1, std::min(texelsPerBand / size.width(), size.height() / (urgent ? urgentBands : leastBands)));
    job_->bandsLeft = (size.height() + rows - 1) / rows;
    for (int top = 0; top < size.height(); top += rows) {
        const Band band{size, top, std::min(top + rows, size.height()), texels};
        // Bands of a job that nobody wants any more are skipped. Small pictures go first.
        const auto paint = [wanted = std::weak_ptr(job_), band, urgent] {
            if (const auto job = wanted.lock()) {
                if (!urgent)
                    Yield();
                job->painter(band);
                --job->bandsLeft;
            }
        };
        (urgent ? Urgent() : Background()).start(paint, -size.width());
    }
}

bool Texture::AnyPainting() {
    return Urgent().activeThreadCount() > 0 || Background().activeThreadCount() > 0;
}

QImage ReadPicture(const QString& path, QSize size) {
    const QString file = assets::Find(path);
    QImageReader reader(file);
    if (!size.isEmpty() && file.endsWith(".svg"))
        reader.setScaledSize(reader.size().scaled(size, Qt::KeepAspectRatio));
    QImage picture = reader.read();
    if (!size.isEmpty() && picture.width() > size.width() && picture.height() > size.height())
        picture = picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return picture;
}

} // namespace engine
