#pragma once

#include <QImage>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// One or more pictures of the same size for materials to sample: loaded, or painted on worker threads.
class Texture {
public:
    struct Texel {
        quint8 r, g, b, a;
    };

    /// The rows from `top` up to `bottom` of a picture that is being painted.
    struct Band {
        QSize size;
        int top, bottom;
        std::vector<Texel*> layers;

        Texel& At(int layer, int x, int y) const { return layers[size_t(layer)][y * size.width() + x]; }
    };
    /// Runs on several threads at once and may outlive the texture, so it owns a copy of all that it reads.
    using Painter = std::function<void(const Band&)>;

    Texture() = default;
    explicit Texture(const QImage& picture);
    /// The picture at a resource path, shared by all who ask for it.
    static std::shared_ptr<Texture> Load(const QString& path, int size = 128);

    /// Paints the texture at each size in turn, replacing any painting under way. The earlier picture stays until
    /// a new one is whole. Work begins at the next `Poll`, so a texture that is never drawn costs nothing.
    void Paint(Painter painter, int layerCount, std::vector<QSize> sizes);
    /// Starts waiting work and takes in finished work. Never blocks. The first picture of an urgent texture, one
    /// that keeps what the player looks at off the screen, goes ahead of all other painting, even once begun.
    void Poll(bool urgent = false);
    bool Painting() const { return job_ || !sizes_.empty(); }
    /// Whether the workers are painting any texture.
    static bool AnyPainting();

    const std::vector<QImage>& Layers() const { return layers_; }
    unsigned Version() const { return version_; }

private:
    struct Job;
    void StartJob(QSize size, bool urgent, Painter painter);

    std::vector<QImage> layers_;
    unsigned version_ = 0;
    Painter painter_;
    int layerCount_ = 1;
    std::vector<QSize> sizes_;
    std::shared_ptr<Job> job_;
};

/// Reads the picture at a resource path so that it fits in `size`; vector pictures are drawn at that size.
QImage ReadPicture(const QString& path, QSize size);

} // namespace engine
