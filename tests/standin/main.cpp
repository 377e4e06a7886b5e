#include "engine/text/numbers.h"
#include "standin/server.h"

#include <QCoreApplication>
#include <QTimer>
#include <iostream>

/// Usage: tessaryne-standin [PORT]. Prints its address, then a line for each connection.
int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const auto port = engine::Parse<quint16>(application.arguments().value(1, "0"));
    // A missing argument becomes 0, which is valid; only text that does not parse ends here.
    if (!port) {
        std::cerr << "Usage: tessaryne-standin [PORT]" << std::endl;
        return EXIT_FAILURE;
    }
    standin::Server server(*port);
    if (!server.isListening()) {
        std::cerr << "tessaryne-standin: " << server.errorString().toStdString() << std::endl;
        return EXIT_FAILURE;
    }
    std::cout << server.Address().toStdString() << std::endl;
    QObject::connect(&server, &QTcpServer::newConnection, [] { std::cout << "A client connected." << std::endl; });

    constexpr int tickMilliseconds = 50;
    QTimer clock;
    // Advance takes seconds, so each tick passes 0.05.
    clock.callOnTimeout([&] { server.Advance(tickMilliseconds / 1000.0); });
    clock.start(tickMilliseconds);
    return application.exec();
}
