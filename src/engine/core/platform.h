#pragma once

#include <QDateTime>
#include <QUrl>
#include <functional>
#include <memory>

namespace engine {

class Adverts;
class Audio;
class Credentials;
class Preferences;
class Transport;

/// All that the client takes from the device it runs on. Tests pass their own.
struct Platform {
    bool android = false;
    /// The screen's diagonal in inches, for a screen that does not report its density (an emulated phone); 0 takes
    /// the device's own report.
    double screenInches = 0;
    int memoryMB = 8192;
    quint32 seed = 1;

    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<Credentials> credentials;
    std::shared_ptr<Transport> transport;
    /// None keeps the client silent.
    std::shared_ptr<Audio> audio;
    /// None where no advert service exists.
    std::shared_ptr<Adverts> adverts;

    std::function<QDateTime()> localTime;
    /// From 0 to 1.
    std::function<float()> batteryLevel;
    std::function<void(const QUrl&)> openUrl;
    std::function<void()> quit;
};

} // namespace engine
