#pragma once

#include <QString>
#include <optional>

namespace Tessaryne {

struct Address {
    QString host;
    quint16 port = 0;

    /// Reads "HOST", "HOST:PORT" or "[IPV6]:PORT".
    static std::optional<Address> Parse(const QString& text, quint16 defaultPort);
};

/// The settings of an installation, as opposed to a player's preferences. assets/config/defaults.conf explains them.
struct Configuration {
    QString server, testServer;
    bool useTestServer = false;
    int port = 0;
    QString version;
    int largestFrame = 0;
    int messagesPerFrame = 0;
    bool android = false;
    bool development = false;
    QString developerFolder, starLaneTools;
    bool adverts = false;
    QString advertsID;
    QString linkChat, linkSocial, linkWebsite, linkPrivacy, linkTerms, linkWiki;
    QString linkSummaryVideo, linkWalkthroughVideo;

    static Configuration Defaults();
    /// Applies a file's lines. Returns what is wrong with it, or nothing.
    QString Load(const QString& file);
    /// Returns what is wrong with the key or the value, or nothing.
    QString Set(const QString& key, const QString& value);
};

/// The configuration of this run.
inline Configuration config;

} // namespace Tessaryne
