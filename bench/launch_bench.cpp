/*
 * Compares the time to launch the client, up to a login screen that accepts typing, with that for
 * a window holding an empty 3D view. The program starts itself again with an environment variable
 * that names the kind of launch, and the same measurement, run in that child, opens the window
 * instead of comparing. Starting and ending the process count in both times.
 */
#include "bench.h"

#include "app/client.h"
#include "engine/view/window.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

namespace Tessaryne {
namespace {

void OpenEmptyWindow() {
    QQuickView window;
    QQmlComponent scene(window.engine());
    scene.setData("import QtQuick\nimport QtQuick3D\nView3D { anchors.fill: parent; PerspectiveCamera {} }",
                  QUrl("qrc:/Empty.qml"));
    const std::unique_ptr<QObject> view(
        scene.createWithInitialProperties({{"parent", QVariant::fromValue(window.contentItem())}}));
    window.resize(Bench::size);
    window.show();
    // Grabbing renders the scene, so the launch includes a drawn frame and not just an open
    // window.
    if (QTest::qWaitForWindowExposed(&window))
        window.grabWindow();
}

void OpenLoginScreen() {
    Bench bench;
    StartClient(bench.world);
    bench.window = std::make_unique<view::Window>(bench.world);
    bench.window->resize(Bench::size);
    bench.window->show();
    if (!QTest::qWaitForWindowExposed(bench.window.get()))
        return;
    while (bench.world.SceneIndex() < 1)
        bench.DrawFrame();
    bench.Type("a");
    // Nothing catches this in the child, so it aborts, and the parent sees a crash instead of
    // timing a failed launch.
    if (bench.Find<ui::TextInput>("MainMenu/usernameInput").Text() != "a")
        throw std::runtime_error("The login screen took no key.");
}

/// Each launch is a process of its own, so that none gains from what another has loaded.
double LaunchSeconds(const QString& kind) {
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TESSARYNE_LAUNCH", kind);
        process.setProcessEnvironment(environment);
        times.push_back(SecondsFor([&] {
            // The slash matches because a fixed iteration count is appended to the benchmark's
            // name after one.
            process.start(QCoreApplication::applicationFilePath(), {"--benchmark_filter=^Launch/"});
            if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit)
                throw std::runtime_error("A launch failed.");
        }));
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

MEASURE(Launch) {
    // A child must return here, or it would launch children of its own without end.
    if (const QString kind = qEnvironmentVariable("TESSARYNE_LAUNCH"); !kind.isEmpty())
        return kind == "empty" ? OpenEmptyWindow() : OpenLoginScreen();
    Report(state, "Launch to a login screen that takes keys, in empty 3D windows",
           LaunchSeconds("login") / LaunchSeconds("empty"), 2);
}

} // namespace
} // namespace Tessaryne
