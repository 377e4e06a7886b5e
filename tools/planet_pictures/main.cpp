// Renders the picture of every planet type from the recipes that the game builds its bodies from.

#include "catalogue/planet_types.h"
#include "engine/space/mesh.h"
#include "engine/space/node.h"
#include "engine/space/noise.h"
#include "scene/space/body_recipes.h"

#include <QDebug>
#include <QDir>
#include <QJsonDocument>
#include <QThreadPool>
#include <atomic>
#include <map>
#include <numbers>

using namespace engine;
using namespace Tessaryne;
using noise::Smooth;

namespace {

constexpr int pictureSize = 192, oversampling = 2;
constexpr QSize mapSize{512, 256};
// In the view's space x runs right, y up and z away from the viewer, so the light comes from the
// upper left on the viewer's side.
const QVector3D toSun = QVector3D(-0.5f, 0.4f, -0.77f).normalized();

/// Types without a picture of their own get the first class's.
QString TemplateShown(quint8 type) {
    // This test comes first, so an odd type above firstHomeType + 1 takes its moon template even
    // if its number lies between 201 and 238.
    if (type > firstHomeType + 1 && type % 2 == 1)
        return HomeMoonTemplate(type);
    return PlanetTemplate(type == 31 || (type > 200 && type < 239) ? 1 : type);
}

/// Both colours are premultiplied.
QVector4D Over(QVector4D above, QVector4D below) {
    return above + below * (1 - above.w());
}

/// A body of radius 1, seen along z without perspective.
class Portrait {
public:
    // Members are initialised in the order of their declaration, so pose_ reads the tilt from
    // recipe_, which by then holds what was moved out of the parameter.
    explicit Portrait(BodyRecipe recipe) : recipe_(std::move(recipe)), pose_(Euler(recipe_.tilt)) {
        // Bare pointers carry no size, so both maps must already have their full number of texels
        // here.
        PaintSurface(recipe_.look, {mapSize, 0, mapSize.height(), {surface_.data(), detail_.data()}});
    }

    QImage Render() const {
        constexpr int size = pictureSize * oversampling;
        // Half the picture's width in body radii. The least value, 1.08, leaves room for the
        // atmosphere, which uses 1.07 as its outer edge; wide rings shrink the body instead.
        const float span = std::max(1.08f, recipe_.ringsOuter);
        QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Samples pixel centres and turns rows upside down, since y runs up. At size 384,
                // column 0 gives -383 / 384 of the span and column 383 gives +383 / 384.
                const QVector4D color =
                    Trace(QVector3D(float(2 * x + 1 - size), float(size - 2 * y - 1), 0) * span / size);
                // A premultiplied channel must not exceed its alpha, and glowing ground can reach
                // 1.15 times its colour, hence the upper limit.
                const auto byte = [&](int i) {
                    return int(std::clamp(color[i], 0.0f, std::min(color.w(), 1.0f)) * 255);
                };
                picture.setPixel(x, y, qRgba(byte(0), byte(1), byte(2), byte(3)));
            }
        }
        return picture.scaled(pictureSize, pictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

private:
    // Layers the pixel from back to front: ground, atmosphere, then the ring where it isn't
    // hidden. The point must come in with z at 0, because both Hit and the ring's equation rely on
    // that.
    QVector4D Trace(QVector3D at) const {
        const std::optional<QVector3D> hit = Hit(at);
        QVector4D color = hit ? QVector4D(Ground(hit->normalized()), 1) : QVector4D();
        if (recipe_.atmosphere.isValid()) {
            const float r = at.length();
            // Over the disc the haze thickens towards the rim: 0 at the centre, 0.4 to the power
            // 2.5, about 0.1, at r = 0.8, and 1 as r nears 1. Beyond the rim it thins out again.
            const float depth = r < 1 ? std::pow(1 - std::sqrt(1 - r * r), 2.5f) : std::pow(Smooth(1.07f, 1, r), 2.0f);
            const float lit = 0.55f + 0.45f * QVector3D::dotProduct(at, toSun);
            color = Over(Channels(recipe_.atmosphere) * depth * lit, color);
        }
        if (recipe_.rings.isNull())
            return color;
        const QVector3D axis = pose_ * up;
        // Moves the point along the line of sight into the ring's plane, where its product with
        // the axis is 0. With an axis of (0, 0.8, -0.6) and y = 0.6, z becomes 0.48 / 0.6 = 0.8,
        // behind the body's centre.
        at.setZ(-QVector3D::dotProduct(at, axis) / axis.z());
        const float across = (at.length() - recipe_.ringsInner) / (recipe_.ringsOuter - recipe_.ringsInner);
        // Smaller z is nearer, so the body covers the ring where its surface comes first. A value
        // of 1 has to be left out because it would pick the row just past the ring image's last.
        if (across < 0 || across >= 1 || (hit && hit->z() < at.z()))
            return color;
        const QVector4D ring = Channels(recipe_.rings.pixelColor(0, int(across * float(recipe_.rings.height()))));
        return Over(QVector4D(ring.toVector3D(), 1) * ring.w(), color);
    }

    // Finds the nearest surface point on the line of sight, or nothing. A plain sphere returns its
    // starting point at once; a shaped body is walked through in steps of 0.02, at most about a
    // hundred, until the point lies within the shape's reach in that direction. Nothing outside
    // radius 1 is found.
    std::optional<QVector3D> Hit(QVector3D at) const {
        if (at.lengthSquared() >= 1)
            return std::nullopt;
        for (at.setZ(-std::sqrt(1 - at.lengthSquared())); at.z() < 1; at.setZ(at.z() + 0.02f))
            if (!recipe_.shape || at.length() < recipe_.shape->Reach(pose_.conjugated() * at.normalized()))
                return at;
        return std::nullopt;
    }

    QVector3D Ground(QVector3D outward) const {
        using std::numbers::pi_v;
        // Undoes the tilt, because the maps and the shape are laid out in the body's own axes.
        const QVector3D p = pose_.conjugated() * outward;
        // Adding 2 keeps the column from going negative. Angle 0 gives 512, which wraps to 0;
        // minus a quarter turn gives 1.5 / 2 * 512 = 384.
        const int x = int((std::atan2(p.z(), p.x()) / pi_v<float> + 2) / 2 * mapSize.width()) % mapSize.width();
        // Row 0 is the north pole. The lower limit stops the south pole at row 255; a y of -1
        // would give 256, past the map's end.
        const int y = int(std::acos(std::clamp(p.y(), -0.99999f, 1.0f)) / pi_v<float> * mapSize.height());
        const auto read = [&](const std::vector<Texture::Texel>& map) {
            const Texture::Texel texel = map[size_t(y) * size_t(mapSize.width()) + size_t(x)];
            return QVector4D(texel.r, texel.g, texel.b, texel.a) / 255;
        };
        const QVector4D ground = read(surface_), extra = read(detail_);
        const QVector3D normal = recipe_.shape ? recipe_.shape->Normal(p) : p;
        const QVector3D east = QVector3D(-p.z(), 0, p.x()).normalized(), south = QVector3D::crossProduct(normal, east);
        // Red and green of the detail map are slopes to the east and south, with 0.5 for level
        // ground. Rising ground leans the normal back against the slope.
        const QVector3D bumped = (normal - east * (extra.x() * 2 - 1) - south * (extra.y() * 2 - 1)).normalized();
        const float light =
            0.14f + 0.95f * std::pow(std::max(0.0f, QVector3D::dotProduct(pose_ * bumped, toSun)), 0.7f);
        // Surface alpha below a half means ground that shines by itself: 0.25 gives a glow of 0.5,
        // and 0 lights the ground at 1.15 whatever the sun does. Clouds still cover it.
        const float cloud = extra.z() * recipe_.clouds.alphaF(), glow = std::max(0.0f, 1 - 2 * ground.w());
        return ground.toVector3D() * std::lerp(light, 1.15f, glow) * (1 - cloud) +
               Channels(recipe_.clouds).toVector3D() * light * cloud;
    }

    BodyRecipe recipe_;
    QQuaternion pose_;
    // The second map copies the first to get the same size, so surface_ must stay declared before
    // detail_.
    std::vector<Texture::Texel> surface_{size_t(mapSize.width() * mapSize.height())}, detail_ = surface_;
};

} // namespace

int main(int count, char** arguments) {
    QFile source(count == 3 ? arguments[1] : "");
    // The folder argument is read only after the recipes have opened, as || stops at the first
    // failure.
    if (!source.open(QIODevice::ReadOnly) || !QDir().mkpath(arguments[2])) {
        qCritical() << "Usage: planet-pictures RECIPES FOLDER";
        return 1;
    }
    // Text that isn't valid JSON yields an empty object, so each template is then reported as
    // missing.
    const QJsonObject recipes = QJsonDocument::fromJson(source.readAll()).object();
    // Groups the files by template, so that each template is rendered once and then copied. A
    // group exists only once a file is added to it, so its first entry is there to use.
    std::map<QString, QStringList> files;
    for (int type = 0; type < 256; ++type)
        files[TemplateShown(quint8(type))] << QDir(arguments[2]).filePath(QString::number(type) + ".png");

    std::atomic<bool> failed = false;
    QThreadPool workers;
    for (const auto& entry : files) {
        // The tasks hold references to the map's entries, which stay in place while the pool runs.
        // Several tasks may set the flag, so it is atomic.
        workers.start([&] {
            const QStringList& copies = entry.second;
            bool saved = recipes.contains(entry.first) && Portrait({recipes, entry.first}).Render().save(copies[0]);
            for (const QString& copy : copies.sliced(1)) {
                // QFile::copy refuses to overwrite, so an old file has to go first. It goes even
                // after a failed save, which keeps an outdated copy from passing for a new one.
                QFile::remove(copy);
                saved = saved && QFile::copy(copies[0], copy);
            }
            if (!saved) {
                qCritical() << "No picture of" << entry.first;
                failed = true;
            }
        });
    }
    // The flag is final only when the last task has ended; it then becomes the exit code, 1 for a
    // failure.
    workers.waitForDone();
    return failed;
}
