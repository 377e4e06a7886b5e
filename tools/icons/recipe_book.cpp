/*
 * Reads recipes from text files and paints them by running their steps on a Canvas. Follow fills
 * in a recipe's arguments and splits it into steps, Place sets where a step goes, and Draw either
 * runs a primitive or calls Follow for another recipe, so recipes nest. Canvas's transform carries
 * the placing down through that nesting. Mistakes are thrown as errors, and Follow adds the recipe
 * and the step at every level on the way out.
 */
#include "recipe_book.h"

#include "canvas.h"

#include <QDir>
#include <QtMath>

namespace icons {
namespace {

[[noreturn]] void Fail(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

/// The words of a step, taken in order.
class Words {
public:
    explicit Words(QStringList words) : words_(std::move(words)) {}

    bool Done() const { return words_.isEmpty(); }
    float Number() {
        const QString word = Done() ? "nothing" : words_.takeFirst();
        bool valid = false;
        const float number = word.toFloat(&valid);
        if (!valid)
            Fail("a number is needed, not " + word);
        return number;
    }
    float NumberOr(float otherwise) { return Done() ? otherwise : Number(); }
    // Braces make the numbers be read from left to right, which round brackets would not promise.
    QPointF Point() { return {Number(), Number()}; }
    QVector3D Vector() { return {Number(), Number(), Number()}; }

    QPainterPath Ellipse() {
        const QPointF centre = Point();
        const float radius = Number();
        QPainterPath path;
        // One radius makes a circle: "32 32 10" is round, while "32 32 10 5" is half as high as it
        // is wide.
        path.addEllipse(centre, radius, NumberOr(radius));
        return path;
    }

    // Takes all the words that are left, so a path has to come last in its step. In "10 10 20 10 Q
    // 30 10 30 20" a line goes to (20, 10), then a curve to (30, 20) with (30, 10) as its control
    // point.
    QPainterPath Path() {
        QPainterPath path(Point());
        QChar mode = 'L';
        while (!Done()) {
            // A letter stays in force until the next one and must be a word of its own, since the
            // rest of its word is dropped.
            if (words_[0][0].isLetter())
                mode = words_.takeFirst()[0];
            const QPointF first = Point();
            if (mode == 'M') {
                path.moveTo(first);
                // Points after a move are joined by lines again, without a new letter.
                mode = 'L';
            } else if (mode == 'Q') {
                path.quadTo(first, Point());
            } else if (mode == 'C') {
                const QPointF second = Point();
                path.cubicTo(first, second, Point());
            } else {
                path.lineTo(first);
            }
        }
        return path;
    }

private:
    QStringList words_;
};

// Flips the grid about its middle: an x of 20 becomes 44.
const QTransform mirror(-1, 0, 0, 1, 64, 0);

QPainterPath Closed(QPainterPath path) {
    path.closeSubpath();
    return path;
}

QPainterPath Star(Words& words) {
    const QPointF centre = words.Point();
    // A star of 5 points has 10 corners, 36 degrees apart. The first points straight up, and the
    // two radii take turns from there.
    const int corners = 2 * int(words.Number());
    const float radii[]{words.Number(), words.Number()};
    QPolygonF polygon;
    for (int corner = 0; corner < corners; ++corner) {
        const double angle = qDegreesToRadians(360.0 * corner / corners);
        polygon << centre + QPointF(std::sin(angle), -std::cos(angle)) * radii[corner % 2];
    }
    QPainterPath path;
    path.addPolygon(polygon);
    return Closed(path);
}

// Where a step has several things to read, each is named first: the order of a call's arguments is not defined.
const QHash<QString, void (*)(Canvas&, QColor, Words&)> primitives{
    {"fill", [](Canvas& canvas, QColor color, Words& words) { canvas.Bevelled(color, Closed(words.Path())); }},
    {"flat", [](Canvas& canvas, QColor color, Words& words) { canvas.fillPath(words.Path(), color); }},
    {"disc", [](Canvas& canvas, QColor color, Words& words) { canvas.Bevelled(color, words.Ellipse()); }},
    {"dot", [](Canvas& canvas, QColor color, Words& words) { canvas.fillPath(words.Ellipse(), color); }},
    {"ball", [](Canvas& canvas, QColor color, Words& words) { canvas.Ball(color, words.Ellipse()); }},
    {"star", [](Canvas& canvas, QColor color, Words& words) { canvas.Bevelled(color, Star(words)); }},
    {"both",
     [](Canvas& canvas, QColor color, Words& words) {
         QPainterPath path = words.Path();
         // The mirrored half has to run backwards, so that the outline goes down one side and
         // comes back up the other instead of crossing the shape.
         path.connectPath(mirror.map(path).toReversed());
         canvas.Bevelled(color, Closed(path));
     }},
    {"rect",
     [](Canvas& canvas, QColor color, Words& words) {
         // The order is left, top, width and height.
         const QRectF bounds{words.Number(), words.Number(), words.Number(), words.Number()};
         const float corner = words.NumberOr(1);
         QPainterPath path;
         path.addRoundedRect(bounds, corner, corner);
         canvas.Bevelled(color, path);
     }},
    {"line",
     [](Canvas& canvas, QColor color, Words& words) {
         const float width = words.Number();
         canvas.Line(color, width, words.Path());
     }},
    {"tube",
     [](Canvas& canvas, QColor color, Words& words) {
         const float width = words.Number();
         canvas.Tube(color, width, words.Path());
     }},
    {"ring",
     [](Canvas& canvas, QColor color, Words& words) {
         const float width = words.Number();
         // Thin rings get one plain stroke: at a width of 2, Tube's highlight would be only 0.44
         // wide.
         if (width < 3)
             canvas.Line(color, width, words.Ellipse());
         else
             canvas.Tube(color, width, words.Ellipse());
     }},
    {"glow",
     [](Canvas& canvas, QColor color, Words& words) {
         const QPointF centre = words.Point();
         canvas.Glow(color, centre, words.Number());
     }},
    {"box",
     [](Canvas& canvas, QColor color, Words& words) {
         const QVector3D foot = words.Vector(), size = words.Vector();
         canvas.Box(color, foot, size, words.NumberOr(1));
     }},
    {"tower",
     [](Canvas& canvas, QColor color, Words& words) {
         const QVector3D foot = words.Vector(), size = words.Vector();
         // The taper stays at 1 because Windows places its panes on upright walls.
         canvas.Box(color, foot, size, 1);
         canvas.Windows(foot, size);
     }},
    {"roof",
     [](Canvas& canvas, QColor color, Words& words) {
         const QVector3D foot = words.Vector();
         canvas.Roof(color, foot, words.Vector());
     }},
    {"cyl",
     [](Canvas& canvas, QColor color, Words& words) {
         const QVector3D foot = words.Vector();
         const float radius = words.Number(), height = words.Number();
         canvas.Cylinder(color, foot, radius, height, words.NumberOr(radius));
     }},
    {"dome",
     [](Canvas& canvas, QColor color, Words& words) {
         const QVector3D foot = words.Vector();
         canvas.Dome(color, foot, words.Number());
     }},
};

} // namespace

RecipeBook::RecipeBook(const QString& folder) {
    for (const QFileInfo& entry : QDir(folder).entryInfoList({"*.txt"})) {
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly))
            Fail("cannot read " + entry.filePath());
        QString name;
        // The line "leaf: dot green 32 32 5" in shapes.txt is kept as "shapes/leaf". An indented
        // line after it adds further steps, joined by a semicolon, and a name that comes twice
        // keeps the later recipe.
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(' ')) {
                recipes_[name] += ';' + line;
            } else if (!line.startsWith('#')) {
                name = entry.baseName() + '/' + line.section(':', 0, 0);
                recipes_[name] = line.section(':', 1).trimmed();
            }
        }
    }
}

QStringList RecipeBook::Pictures() const {
    QStringList names = recipes_.keys();
    // A name begins with that of its file, so files in lower case, such as the palette and the
    // shapes, hold only parts.
    names.removeIf([](const QString& name) { return name[0].isLower(); });
    return names;
}

QImage RecipeBook::Paint(const QString& picture, int pixels) const {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    Canvas canvas(image);
    Follow(canvas, picture, {});
    // The painter has to let go of the image before it is returned.
    canvas.end();
    return image;
}

void RecipeBook::Follow(Canvas& canvas, const QString& recipe, const QStringList& arguments) const {
    QString text = recipes_[recipe];
    // Arguments are put in as plain text: "dot $1 $2 10 3" with "red 5" becomes "dot red 5 10 3".
    // This comes before the splitting, so an argument can stand for any word of a step, even its
    // name.
    for (qsizetype index = 0; index < arguments.size(); ++index)
        text.replace('$' + QString::number(index + 1), arguments[index]);
    for (const QString& step : text.split(';', Qt::SkipEmptyParts)) {
        try {
            Place(canvas, recipe.section('/', 0, 0), step.simplified().split(' '));
        } catch (const std::runtime_error& error) {
            Fail(recipe + ", \"" + step.simplified() + "\": " + error.what());
        }
    }
}

void RecipeBook::Place(Canvas& canvas, const QString& file, QStringList step) const {
    const bool mirrored = step.removeOne("mirror");
    QTransform placing;
    if (const qsizetype at = step.indexOf("@"); at > 0) {
        Words words(step.sliced(at + 1));
        step.resize(at);
        const QPointF middle = words.Point();
        const float scale = words.Number();
        // The last call acts first on a point: the grid's middle moves to the origin, is turned
        // and scaled there, and then goes to its place. With "@ 10 20 0.5", (32, 32) lands at (10,
        // 20) and (64, 32) at (26, 20).
        placing.translate(middle.x(), middle.y()).scale(scale, scale).rotate(words.NumberOr(0)).translate(-32, -32);
    }
    const QTransform outer = canvas.transform();
    if (mirrored) {
        // The flip comes after the placing, so a step placed at x 10 is also seen at 54. This copy
        // is painted first and lies underneath.
        canvas.setTransform(placing * mirror * outer);
        Draw(canvas, file, step);
    }
    canvas.setTransform(placing * outer);
    Draw(canvas, file, step);
    // The next step must start from the caller's placing again.
    canvas.setTransform(outer);
}

void RecipeBook::Draw(Canvas& canvas, const QString& file, const QStringList& step) const {
    // Primitives come first, so a recipe of the same name is never reached from a step.
    if (const auto primitive = primitives.value(step[0])) {
        Words words(step.mid(2));
        primitive(canvas, Color(step.value(1)), words);
        // Leftover words are refused here, once for all primitives.
        if (!words.Done())
            Fail("too many numbers");
        return;
    }
    // The recipe's own file wins over the shared ones. The empty prefix finds a recipe by its full
    // "file/name".
    for (const QString& folder : QStringList{file + '/', "shapes/", "Resources/", ""})
        if (recipes_.contains(folder + step[0]))
            return Follow(canvas, folder + step[0], step.sliced(1));
    Fail("there is no such step");
}

QColor RecipeBook::Color(const QString& word) const {
    // Endings are peeled off from the right, one per call: "red+/50" is a lighter red at 50
    // percent opacity, and "red++" is lightened twice.
    if (word.endsWith('+') || word.endsWith('-'))
        return Shade(Color(word.chopped(1)), word.endsWith('+') ? 0.35f : -0.35f);
    if (const qsizetype slash = word.lastIndexOf('/'); slash > 0) {
        QColor color = Color(word.first(slash));
        color.setAlphaF(Words({word.sliced(slash + 1)}).Number() / 100);
        return color;
    }
    const QString value = recipes_.value("palette/" + word, word);
    // A word that is not in the palette must be a "#" colour itself. Qt's own colour names are
    // refused.
    if (!value.startsWith('#') || !QColor::isValidColorName(value))
        Fail(word + " is not a colour");
    return QColor(value);
}

} // namespace icons
