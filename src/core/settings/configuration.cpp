/*
 * Reads settings from KEY = VALUE files into a Configuration. Load splits each line and hands it
 * to Set, which finds the key's setter in a table; the setter stores the value and returns an
 * empty string or a text saying what was expected. Set and Load wrap that text with the key, file
 * and line, so an empty result means success at every level.
 */
#include "core/settings/configuration.h"

#include "engine/storage/assets.h"
#include "engine/text/numbers.h"

#include <QFile>
#include <QUrl>

namespace Tessaryne {
namespace {

/// Stores a value, or returns what was expected in its place.
using Setter = std::function<QString(const QString& value)>;

// The setter keeps a reference to the field, so it must not outlive the Configuration. Set builds
// and drops its table within one call.
Setter Text(QString& field) {
    return [&field](const QString& value) {
        field = value;
        return QString();
    };
}

Setter Server(QString& field) {
    return [&field](const QString& value) {
        field = value;
        return value.isEmpty() || Address::Parse(value, 1) ? QString() : "HOST or HOST:PORT";
    };
}

Setter Number(int& field, int lowest, int highest) {
    return [=, &field](const QString& value) {
        // Text that is no number becomes lowest - 1, so the one range test below rejects it too.
        // For port, "abc" gives 0, which is outside 1 to 65535.
        field = engine::Parse<int>(value).value_or(lowest - 1);
        return field >= lowest && field <= highest ? QString()
                                                   : QString("a number from %1 to %2").arg(lowest).arg(highest);
    };
}

Setter Switch(bool& field, const QString& on = "true", const QString& off = "false") {
    return [=, &field](const QString& value) {
        // Any value other than on stores false. For platform the words are android and desktop, so
        // "android" stores true.
        field = value == on;
        return value == on || value == off ? QString() : on + " or " + off;
    };
}

} // namespace

std::optional<Address> Address::Parse(const QString& text, quint16 defaultPort) {
    QUrl url;
    url.setAuthority(text, QUrl::StrictMode);
    // QUrl gives port -1 when the text has none, so only an explicit port 0 is refused here, along
    // with user info and an empty host.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.port() == 0)
        return std::nullopt;
    return Address{url.host(), quint16(url.port(defaultPort))};
}

Configuration Configuration::Defaults() {
    Configuration defaults;
    // A problem in the defaults ends the program through qFatal, so a caller gets back only
    // settings that loaded fully.
    if (const QString problem = defaults.Load(engine::assets::Folder() + "/config/defaults.conf"); !problem.isEmpty())
        qFatal("%s", qPrintable(problem));
    return defaults;
}

// Changes only the keys that the file names, so a file can be loaded on top of Defaults. It stops
// at the first bad line, and the settings from earlier lines stay in force.
QString Configuration::Load(const QString& file) {
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return file + ": " + source.errorString();
    // The number counts blank and comment lines too, so it matches what an editor shows.
    for (int number = 1; !source.atEnd(); ++number) {
        const QString line = QString::fromUtf8(source.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Splits at the first "=" only: "link-wiki = a=b" gives the key "link-wiki" and the value
        // "a=b".
        const QString problem = line.contains('=')
                                    ? Set(line.section('=', 0, 0).trimmed(), line.section('=', 1).trimmed())
                                    : "expected KEY = VALUE";
        if (!problem.isEmpty())
            return file + ", line " + QString::number(number) + ": " + problem;
    }
    return {};
}

QString Configuration::Set(const QString& key, const QString& value) {
    // Built anew on each call, because the setters refer to the fields of this object.
    const std::map<QString, Setter> setters{
        {"server", Server(server)},
        {"test-server", Server(testServer)},
        {"use-test-server", Switch(useTestServer)},
        {"port", Number(port, 1, 65535)},
        {"version", Text(version)},
        {"largest-frame", Number(largestFrame, 1024, 1 << 28)},
        {"messages-per-frame", Number(messagesPerFrame, 1, 1'000'000)},
        {"platform", Switch(android, "android", "desktop")},
        {"development", Switch(development)},
        {"developer-folder", Text(developerFolder)},
        {"star-lane-tools", Text(starLaneTools)},
        {"adverts", Switch(adverts)},
        {"adverts-id", Text(advertsID)},
        {"link-chat", Text(linkChat)},
        {"link-social", Text(linkSocial)},
        {"link-website", Text(linkWebsite)},
        {"link-privacy", Text(linkPrivacy)},
        {"link-terms", Text(linkTerms)},
        {"link-wiki", Text(linkWiki)},
        {"link-summary-video", Text(linkSummaryVideo)},
        {"link-walkthrough-video", Text(linkWalkthroughVideo)},
    };
    const auto setter = setters.find(key);
    if (setter == setters.end())
        return "unknown setting \"" + key + '"';
    const QString expected = setter->second(value);
    return expected.isEmpty() ? QString() : key + " must be " + expected + ", not \"" + value + '"';
}

} // namespace Tessaryne
