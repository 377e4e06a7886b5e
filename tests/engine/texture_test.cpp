#include "engine/space/texture.h"

#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace {

using engine::Texture;

/// Paints every texel with one shade, and counts how often each row was painted.
struct Painting {
    quint8 shade;
    std::shared_ptr<std::atomic<bool>> held = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::vector<std::atomic<int>>> rows = std::make_shared<std::vector<std::atomic<int>>>(256);
    std::shared_ptr<std::atomic<int>> bands = std::make_shared<std::atomic<int>>(0);

    Texture::Painter Painter() const {
        return [*this](const Texture::Band& band) {
            while (*held)
                QThread::yieldCurrentThread();
            ++*bands;
            for (int y = band.top; y < band.bottom; ++y) {
                ++(*rows)[size_t(y)];
                for (int x = 0; x < band.size.width(); ++x)
                    band.At(0, x, y) = {shade, shade, shade, 255};
            }
        };
    }
};

/// Polls until the texture has a picture of a new version; fails after ten seconds.
void AwaitPicture(Texture& texture) {
    const unsigned version = texture.Version();
    QElapsedTimer timer;
    timer.start();
    while (texture.Version() == version && timer.elapsed() < 10'000)
        texture.Poll();
    ASSERT_NE(texture.Version(), version) << "no picture came";
}

/// Starts painting `under`, which waits, asks for `over` in its place, and lets `under` go on.
void RepaintWhilePainting(Texture& texture, const Painting& under, const Painting& over) {
    *under.held = true;
    texture.Paint(under.Painter(), 1, {{16, 8}});
    texture.Poll();
    texture.Paint(over.Painter(), 1, {{16, 8}});
    *under.held = false;
}

quint8 Shade(const Texture& texture) {
    return quint8(qRed(texture.Layers().at(0).pixel(0, 0)));
}

TEST(Texture, PaintsEveryRowOnceInSeveralBands) {
    Texture texture;
    const Painting painting{7};
    texture.Paint(painting.Painter(), 1, {{128, 64}});
    AwaitPicture(texture);
    EXPECT_GE(*painting.bands, 4) << "a small picture is shared among workers";
    for (int y = 0; y < 64; ++y)
        EXPECT_EQ((*painting.rows)[size_t(y)], 1) << "row " << y;
    EXPECT_EQ(Shade(texture), 7);
}

TEST(Texture, RepaintingKeepsOnlyAFirstPictureUnderWay) {
    // Without a picture yet, the one under way still comes, and the new painting follows it.
    Texture fresh;
    RepaintWhilePainting(fresh, Painting{10}, Painting{20});
    AwaitPicture(fresh);
    EXPECT_EQ(Shade(fresh), 10);
    AwaitPicture(fresh);
    EXPECT_EQ(Shade(fresh), 20);

    // Once there is a picture, a painting under way is dropped for the new one.
    RepaintWhilePainting(fresh, Painting{30}, Painting{40});
    AwaitPicture(fresh);
    EXPECT_EQ(Shade(fresh), 40);
}

TEST(Texture, AnUrgentFirstPictureDoesNotWaitForOtherPainting) {
    // Every background worker is kept busy, with more work queued behind.
    const Painting busy{1};
    *busy.held = true;
    std::vector<Texture> others(size_t(QThread::idealThreadCount()) + 1);
    for (Texture& other : others) {
        other.Paint(busy.Painter(), 1, {{16, 8}});
        other.Poll();
    }

    Texture looked, queued;
    looked.Paint(Painting{50}.Painter(), 1, {{128, 64}});
    looked.Poll(true);
    queued.Paint(Painting{60}.Painter(), 1, {{128, 64}});
    queued.Poll();
    queued.Poll(true);
    AwaitPicture(looked);
    AwaitPicture(queued);
    *busy.held = false;
    EXPECT_EQ(Shade(looked), 50);
    EXPECT_EQ(Shade(queued), 60) << "a first picture left to the background is taken up when it becomes urgent";
    for (Texture& other : others)
        AwaitPicture(other);
}

} // namespace
