#include "bench.h"

#include "engine/view/window.h"
#include "screens/framework/menu.h"
#include "standin/server.h"
#include "standin/world.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRawFont>
#include <malloc.h>

namespace Tessaryne {
namespace {

/// Every character that a face maps to a letter, as one text.
QString LettersOf(const QFont& font) {
    const QRawFont face = QRawFont::fromFont(font);
    QString letters;
    for (char32_t c = 0x21; c < 0x110000; ++c) {
        if ((c >= 0xd800 && c < 0xe000) || !face.supportsCharacter(uint(c)))
            continue;
        const QChar::Category kind = QChar::category(c);
        if (kind != QChar::Other_Control && kind != QChar::Other_Format && kind != QChar::Separator_Line &&
            kind != QChar::Separator_Paragraph)
            letters += QString::fromUcs4(&c, 1);
    }
    return letters;
}

} // namespace

/// The most that the letter caches of the interface's own faces can hold: every letter that Inter's regular, medium
/// and semi-bold faces map, shown at the theme's sizes and then at every size of markup, each more than once, with the
/// heap read at home after each. The renderer keeps a cache of letters for each face and weight that it has drawn, for
/// as long as a text draws from it (the interface's own faces, always), and its 2D buffers keep the size of the most
/// drawn at once; so these readings level off once the three faces' caches are full and the buffers hold the largest
/// showing. `LETTER_FAMILY` shows another family's letters in the same way, such as one that no text of the interface
/// uses, whose cache then goes; `LETTER_ROUNDS` shows the letters at every size of markup that many times (four at the
/// least).
MEASURE(LetterCeiling) {
    Bench bench;
    bench.LogIn(Bench::size);
    bench.FinishPainting();
    const standin::System home = standin::StarterSystem();
    const auto reading = [&] {
        Menu::instance->CloseAllScreens();
        return bench.HeapAtHome(*bench.server.Latest(), home);
    };
    const QString family = qEnvironmentVariableIsSet("LETTER_FAMILY") ? qEnvironmentVariable("LETTER_FAMILY") : "Inter";
    const std::vector<std::pair<QFont::Weight, const char*>> faces{
        {QFont::Normal, "regular"}, {QFont::Medium, "medium"}, {QFont::DemiBold, "semi-bold"}};
    std::vector<QString> letters;
    for (const auto& [weight, name] : faces) {
        QFont font(family);
        font.setWeight(weight);
        letters.push_back(LettersOf(font));
        std::printf("  %s %s: %lld letters\n", qPrintable(family), name, qlonglong(letters.back().size()));
    }
    // The theme's four sizes, then every size that markup can ask for: 8 to 20, and steps of five to 120.
    const std::vector<int> themeSizes{19, 22, 27, 34};
    std::vector<int> markupSizes;
    for (int size = 8; size <= 120; size += size < 20 ? 1 : 5)
        markupSizes.push_back(size);

    QQuickItem* canvas = bench.window->rootObject()->property("canvas").value<QQuickItem*>();
    QQmlComponent component(bench.window->engine());
    component.setData("import QtQuick\nText { width: 1600; wrapMode: Text.WrapAnywhere; color: \"white\" }", {});
    // Shows every face's letters at the given sizes, one text for each, for a few frames, and takes them down.
    // Returns the heap while they showed.
    const auto show = [&](const std::vector<int>& sizes) {
        std::vector<std::unique_ptr<QQuickItem>> texts;
        for (size_t face = 0; face < faces.size(); ++face)
            for (const int size : sizes) {
                QFont font(family);
                font.setWeight(faces[face].first);
                font.setPixelSize(size);
                texts.emplace_back(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
                    {{"text", letters[face]}, {"font", font}, {"parent", QVariant::fromValue(canvas)}})));
                if (!texts.back())
                    throw std::runtime_error(qPrintable(component.errorString()));
            }
        for (int i = 0; i < 3; ++i) {
            bench.Advance(1.0 / 60);
            bench.DrawFrame();
        }
        const double shown = HeapMiB();
        texts.clear();
        bench.DrawFrame();
        return shown;
    };
    const auto line = [](const char* what, double heap) {
        std::printf("  %-64s %7.1f MiB heap, %5.0f resident\n", what, heap, ResidentMiB());
        std::fflush(stdout);
    };
    const double start = reading();
    line("At home, before", start);
    line("Every letter at the theme's sizes, on view", show(themeSizes));
    const double first = reading();
    line("At home after that", first);
    line("The same again, on view", show(themeSizes));
    const double second = reading();
    line("At home after that", second);
    const int rounds = std::max(qEnvironmentVariableIntValue("LETTER_ROUNDS"), 4);
    std::vector<double> readings;
    for (int round = 0; round < rounds; ++round) {
        line("Every letter at every size of markup, on view", show(markupSizes));
        readings.push_back(reading());
        line("At home after that", readings.back());
    }
    // What the heap has freed but kept, as the thresholds set for software rendering allow, and what it costs once
    // to give it back.
    const double trim = SecondsFor([] { malloc_trim(0); });
    line(qPrintable(QString::asprintf("After giving freed pages back, which took %.0f ms", trim * 1e3)), HeapMiB());
    Report(state, "MiB that every letter at the theme's sizes keeps", first - start, 100);
    Report(state, "MiB that showing them again adds", second - first, 5);
    Report(state, "MiB that every letter at every size of markup keeps besides", readings.front() - second, 100);
    Report(state, "MiB that the last showing of those adds", readings.back() - readings[readings.size() - 2], 5);
    Report(state, "MiB from the first reading to the last", readings.back() - start, 150);
}

} // namespace Tessaryne
