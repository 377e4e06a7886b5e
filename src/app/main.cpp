/*
 * Starts the desktop client: reads the command line into the global configuration, opens the
 * display, describes the device to the engine and runs the window until the application quits.
 * Options are handled before anything graphical, so asking for the version works without a
 * display. The configuration must be filled before the device is described, because the transport
 * and the platform flag are taken from it.
 */
#include "app/client.h"
#include "core/settings/configuration.h"
#include "engine/audio/audio.h"
#include "engine/net/transport.h"
#include "engine/storage/credentials.h"
#include "engine/storage/preferences.h"
#include "engine/view/window.h"

#include <QCommandLineParser>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <iostream>
#include <unistd.h>

using namespace Tessaryne;

namespace {

// Leaves without running destructors or exit handlers, since it can be called from inside Qt's
// message handler while the application object is only half built.
[[noreturn]] void Fail(const QString& problem) {
    std::cerr << "tessaryne: " << problem.toStdString() << std::endl;
    std::_Exit(EXIT_FAILURE);
}

/// Fills the configuration, and answers the options that need no display.
void ReadOptions(int argc, char** argv) {
    // Lives only for this function. Qt allows one application object at a time, so it must be gone
    // before main makes the graphical one.
    const QCoreApplication console(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("The client of Tessaryne, an online space strategy game.");
    parser.addOptions({
        {{"h", "help"}, "Show this help."},
        {{"v", "version"}, "Show the client's version."},
        {"config", "Override the default configuration with the lines of <file>.", "file"},
        {"server", "Use <host[:port]> as the live server.", "host[:port]"},
        {"print-server", "Print the server that would be used, if any, and exit."},
    });
    if (!parser.parse(console.arguments()))
        Fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        Fail("Unexpected argument '" + parser.positionalArguments().first() + "'.");
    if (parser.isSet("help"))
        parser.showHelp();

    config = Configuration::Defaults();
    // The file is loaded before the server option is applied, so the option wins over a server
    // line in the file. Both are tried before either result is looked at, and the first problem in
    // this order is the one told.
    for (const QString& problem : {parser.isSet("config") ? config.Load(parser.value("config")) : QString(),
                                   parser.isSet("server") ? config.Set("server", parser.value("server")) : QString()})
        if (!problem.isEmpty())
            Fail(problem);

    if (parser.isSet("version") || parser.isSet("print-server")) {
        const QString server = config.useTestServer ? config.testServer : config.server;
        // The version wins when both options are given. std::endl flushes the text, which
        // std::_Exit would otherwise lose.
        std::cout << (parser.isSet("version") ? "Tessaryne " + config.version : server).toStdString() << std::endl;
        std::_Exit(EXIT_SUCCESS);
    }
}

/// Qt aborts when it can reach no display; this turns that into a plain failure.
void ExplainMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg)
        Fail("No display could be opened. Start the client from a graphical session, or check DISPLAY.");
}

// The charge from 0 to 1, from the first power supply with a readable capacity file: "87" gives
// 0.87. A machine without a battery counts as full.
float BatteryLevel() {
    for (const QFileInfo& supply : QDir("/sys/class/power_supply").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFile capacity(supply.filePath() + "/capacity"); capacity.open(QIODevice::ReadOnly))
            return capacity.readAll().trimmed().toFloat() / 100;
    return 1;
}

engine::Platform ThisDevice() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tessaryne";
    return {
        .android = config.android,
        .memoryMB = int(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) >> 20),
        .seed = QRandomGenerator::system()->generate(),
        .preferences = std::make_shared<engine::Preferences>(folder + "/preferences.ini"),
        .credentials = std::make_shared<engine::Keychain>("Tessaryne"),
        .transport = engine::MakeTcpTransport(config.largestFrame),
        .audio = engine::Audio::OpenDevice(),
        .localTime = [] { return QDateTime::currentDateTime(); },
        .batteryLevel = BatteryLevel,
        .openUrl = QDesktopServices::openUrl,
        .quit = QCoreApplication::quit,
    };
}

} // namespace

int main(int argc, char** argv) {
    ReadOptions(argc, argv);
    view::PrepareGraphics();
    // In place only while the application object is made, as any fatal message in that time is
    // told as a missing display and lesser ones are dropped.
    const QtMessageHandler usual = qInstallMessageHandler(ExplainMissingDisplay);
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(usual);
    if (const QString problem = view::GraphicsProblem(); !problem.isEmpty())
        Fail(problem);

    engine::World world(ThisDevice());
    StartClient(world);
    // Declared after the world it refers to, so it is destroyed first.
    view::Window window(world);
    const QSize room = window.screen()->availableSize();
    // The swap interval cannot change once the window exists, so lifting the limit takes full effect at the next start.
    QSurfaceFormat format = window.requestedFormat();
    // Only the text "0" lifts the limit; any other, an empty one included, waits for one screen
    // refresh per frame.
    format.setSwapInterval(engine::Prefs().Text("FrameLimit") == "0" ? 0 : 1);
    window.setFormat(format);
    window.setTitle("Tessaryne");
    // Both sizes are cut to the room on the screen, so a small display never gets a window, or a
    // minimum, larger than itself.
    window.setMinimumSize(QSize(800, 600).boundedTo(room));
    window.resize(QSize(1920, 1080).boundedTo(room));
    window.show();
    window.RunFrames();
    return application.exec();
}
