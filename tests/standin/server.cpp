/*
 * Accepts loopback connections and turns their bytes into answers. Feature objects add their
 * install functions to one shared registry, and a new Session runs them all to fill its answer
 * table. Read then decodes frames, opens envelopes and calls the answers that match the message
 * id. Time moves only when Advance is called, which makes delayed replies repeatable.
 */
#include "standin/server.h"

#include <QTcpSocket>

namespace standin {
namespace {

// A static inside the function exists as soon as the first Feature needs it, whatever order the
// files' globals are built in.
auto& Features() {
    static std::multimap<int, void (*)(Session&)> features;
    return features;
}

} // namespace

Feature::Feature(void (*install)(Session&), int order) {
    Features().emplace(order, install);
}

Session::Session(QTcpSocket& socket, QObject* parent) : QObject(parent), socket_(socket) {
    socket.setParent(this);
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(&socket, &QTcpSocket::readyRead, this, &Session::Read);
    connect(&socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    for (const auto& [order, install] : Features())
        install(*this);
}

void Session::On(quint8 code, std::function<void()> answer) {
    On<SendByte>(code, [answer = std::move(answer)](const SendByte&) { answer(); });
}

void Session::OnEnterGame(std::function<void()> answer) {
    constexpr quint8 requestLoginData = 2;
    On(requestLoginData, std::move(answer));
}

void Session::Read() {
    frames_.Feed(socket_.readAll());
    while (const auto payload = frames_.Next()) {
        const auto envelope = OpenEnvelope(*payload);
        if (envelope && cutAt_ && cutAt_(*envelope))
            return Close();
        if (envelope)
            for (auto [answer, end] = answers_.equal_range(envelope->id); answer != end; ++answer)
                answer->second(envelope->body);
        // Frames without a valid envelope or an answer count too, but a frame that triggers the
        // cut does not.
        writtenAfter_.push_back(framesWritten_);
    }
    socket_.flush();
}

void Session::Write(const QByteArray& payload) {
    if (socket_.state() != QAbstractSocket::ConnectedState)
        return;
    socket_.write(engine::Frame(payload));
    ++framesWritten_;
}

void Session::Advance(double seconds) {
    time_ += seconds;
    // A timer leaves the map before it runs, so its action may add others; one added with no delay
    // runs in this same call.
    while (!timers_.empty() && timers_.begin()->first <= time_)
        timers_.extract(timers_.begin()).mapped()();
    // What was sent since the last turn goes out in one call, as a busy server's socket buffer would send it.
    socket_.flush();
}

void Session::Close() {
    socket_.disconnectFromHost();
}

Server::Server(quint16 port) {
    listen(QHostAddress::LocalHost, port);
    connect(this, &QTcpServer::pendingConnectionAvailable, this, [this] {
        auto* session = new Session(*nextPendingConnection(), this);
        if (onSession)
            onSession(*session);
    });
}

Session* Server::Latest() const {
    return children().empty() ? nullptr : dynamic_cast<Session*>(children().last());
}

void Server::Advance(double seconds) {
    for (QObject* child : children())
        if (auto* session = dynamic_cast<Session*>(child))
            session->Advance(seconds);
}

} // namespace standin
