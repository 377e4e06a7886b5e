/*
 * Pins down the number formats, the translation of markup into rich text, and what the preferences
 * file keeps. Number and markup rules are mostly tables of input and exact output, so a changed
 * rule fails at its own row. The colour test reads the tone back out of the translated HTML and
 * measures it. The preferences test writes through one object and reads through another on the
 * same path.
 */
#include "rig/client_rig.h"

#include "engine/storage/preferences.h"
#include "engine/text/markup.h"
#include "engine/text/numbers.h"

#include <cmath>

namespace {

using namespace engine;
using Storage = Tessaryne::ClientRig;

TEST(Numbers, FormatByPattern) {
    // Halves round away from zero, and a value rounded to zero loses its minus sign. Floats count
    // by their short decimal form: 1.005f lies just below 1.005 in binary, yet gives 1.01. The
    // smallest qint64 has no positive twin, so negating it in that type would overflow.
    const std::pair<QString, const char*> cases[] = {
        {Format(1234567, "#,##0"), "1,234,567"},
        {Format(-999.5, "#,##0"), "-1,000"},
        {Format(2.5f, "0"), "3"},
        {Format(-0.004f, "0.##"), "0"},
        {Format(1.005f, "0.##"), "1.01"},
        {Format(1.5, "0.00"), "1.50"},
        {Format(7, "00"), "07"},
        {Format(0.1f), "0.1"},
        {Format(123456789.0f, "0"), "123456800"},
        {Format(0.0), "0"},
        {Format(NAN, "0"), "NaN"},
        {Format(std::numeric_limits<qint64>::min(), "#,##0"), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [formatted, expected] : cases)
        EXPECT_EQ(formatted, expected);
}

TEST(Numbers, ParseOnlyWholeFiniteNumbersThatFit) {
    EXPECT_EQ(Parse<int>(u" +12 "), 12);
    EXPECT_EQ(Parse<float>(u"-.5"), -0.5f);
    for (const QString text : {"", "1 2", "1,000", "0x10", "1.5", "32768", "99999999999999999999"})
        EXPECT_FALSE(Parse<qint16>(text)) << text.toStdString();
    // 1e39 fits a double but not a float, so the range must be that of the type asked for.
    for (const QString text : {"nan", "inf", "1e39", "1e999", "."})
        EXPECT_FALSE(Parse<float>(text)) << text.toStdString();
}

TEST(Markup, TranslatesOwnTagsAndEscapesTheRest) {
    // Colours arrive as RRGGBBAA and leave as AARRGGBB, the order Qt reads. A second size closes
    // the first span, and a tag still open at the end is closed there.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#D1E2F344>a</color>\nb", "<font color=\"#44d1e2f3\">a</font><br>b"},
        {"<b>open <img src=x>", "<b>open &lt;img src=x&gt;</b>"},
        {"<size=99999>a", "<span style=\"font-size:120px\">a</span>"},
        // Large sizes snap to a step of five, so that texts cannot make the renderer keep a font for every size.
        {"<size=47.9>a<size=17>b", "<span style=\"font-size:45px\">a</span><span style=\"font-size:17px\">b</span>"},
        {"<size=23>a<size=-3>b", "<span style=\"font-size:25px\">a</span><span style=\"font-size:8px\">b</span>"},
        {"</i><color=#12>a&", "&lt;color=#12&gt;a&amp;"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(markup::Translate(text).text, expected);
    EXPECT_EQ(markup::Translate("<img src=x>").format, markup::Translated::PlainText);
}

TEST(Markup, ADeepColourIsDrawnInALighterToneOfItsHue) {
    const auto drawn = [](const QString& color) {
        const QString html = markup::Translate("<color=" + color + ">a</color>").text;
        return QColor::fromString(html.section('"', 1, 1));
    };
    const auto luminance = [](const QColor& color) {
        const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
    };
    // Against the panels' near-black, small text wants a contrast of at least 4.5 to 1.
    const double panel = luminance(QColor(0x0a, 0x10, 0x1e));
    for (const QString deep : {"#B70000", "#60069bFF", "#b02c15", "#000080"}) {
        SCOPED_TRACE(deep.toStdString());
        // Six digits are kept, as QColor would take the first two of eight for alpha.
        const QColor given = QColor::fromString(deep.left(7));
        const QColor shown = drawn(deep);
        EXPECT_GE((luminance(shown) + 0.05) / (panel + 0.05), 4.5);
        EXPECT_NEAR(shown.hslHueF(), given.hslHueF(), 0.01);
        EXPECT_EQ(shown.alpha(), 255);
    }
    // Black has no hue to keep, so its lighter tone must be a grey.
    EXPECT_EQ(drawn("black").hslSaturationF(), 0);
    for (const QString light : {"#F2D318", "#16C659", "#ffffff", "#459FD0"})
        EXPECT_EQ(drawn(light), QColor::fromString(light)) << light.toStdString();
}

TEST(Markup, LiteralTextCannotOpenOrCloseATag) {
    const QString typed = "</color><size=90>big<";
    // The typed text ends in < and the server's goes on with b>, which together would read as a
    // bold tag if the literal did not keep them apart.
    EXPECT_EQ(markup::Plain(markup::Colored("red", markup::literal(typed)) + "b>"), typed + "b>");
}

TEST_F(Storage, PreferencesSurviveARestartAndDamage) {
    const QString file = folder.filePath("kept.ini");
    const QStringList names{"a,b", "\"q\"\n", "", "@Variant(x)", "名"};
    {
        Preferences first(file);
        first.SetList("List", names);
        first.SetInt("Mode", 9);
        first.SetText("Volume", "loud");
    }
    const Preferences second(file);
    EXPECT_EQ(second.List("List"), names);
    // A stored 9 is outside 0 to 2 and yields the default 1, not the nearest bound.
    EXPECT_EQ(second.Int("Mode", 1, 0, 2), 1);
    EXPECT_EQ(second.Float("Volume", 0.7f, 0, 1), 0.7f);

    // Nothing can be created below a plain file, so this setting has to hold in memory alone.
    Preferences unwritable(file + "/below-a-file.ini");
    unwritable.SetInt("Mode", 2);
    EXPECT_EQ(unwritable.Int("Mode", 1, 0, 2), 2);
}

} // namespace
