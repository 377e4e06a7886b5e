/*
 * Carries framed payloads over a TCP socket without waiting on it. Each connection has its own
 * Link, which joins the socket to the decoder of its stream. The socket's signal only raises a
 * flag, and the caller learns of connections, payloads and losses by calling Poll repeatedly.
 */
#include "engine/net/transport.h"

#include "engine/core/log.h"
#include "engine/net/frames.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace engine {
namespace {

class TcpTransport : public Transport {
public:
    explicit TcpTransport(int largestFrame) : largestFrame_(largestFrame) {}

    void Connect(const QString& host, quint16 port) override {
        Disconnect();
        // A new link brings an empty decoder, so half a frame from the earlier connection cannot
        // run into the new stream.
        link_ = std::make_unique<Link>(largestFrame_);
        QTcpSocket& socket = link_->socket;
        socket.setProxy(QNetworkProxy::NoProxy);
        // A server that sends faster than we handle is slowed down by TCP instead of filling our memory.
        socket.setReadBufferSize(readAhead);
        QObject::connect(&socket, &QTcpSocket::connected, &socket, [link = link_.get()] {
            link->socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
            link->justConnected = true;
        });
        socket.connectToHost(host, port);
    }

    void Disconnect() override {
        // Destroying the socket discards what it has not written yet, so this first hands the
        // system as much as it takes.
        if (link_)
            link_->socket.flush();
        link_.reset();
    }

    void Send(const QByteArray& payload) override {
        if (link_ && link_->socket.state() == QAbstractSocket::ConnectedState)
            link_->socket.write(Frame(payload));
    }

    std::optional<Event> Poll() override {
        if (!link_)
            return std::nullopt;
        if (std::exchange(link_->justConnected, false))
            return Event{Event::Connected};
        // Frames already buffered go first. The socket is read only when no whole frame is left,
        // so unread bytes pile up there, where the read limit holds.
        auto payload = link_->frames.Next();
        if (!payload && link_->socket.bytesAvailable() > 0) {
            link_->frames.Feed(link_->socket.readAll());
            payload = link_->frames.Next();
        }
        if (payload)
            return Event{Event::Payload, std::move(*payload)};
        // Reached only with no whole payload left, so those that came before the connection closed
        // are reported before its end.
        if (link_->frames.Broken())
            Log("The server sent a frame above the size limit.");
        else if (link_->socket.state() != QAbstractSocket::UnconnectedState)
            return std::nullopt;
        // Without a link later polls return nothing, so the loss is reported once.
        link_.reset();
        return Event{Event::Disconnected};
    }

private:
    static constexpr qint64 readAhead = 1 << 20;

    struct Link {
        explicit Link(int largestFrame) : frames(largestFrame) {}
        FrameDecoder frames;
        bool justConnected = false;
        QTcpSocket socket;
    };

    int largestFrame_;
    std::unique_ptr<Link> link_;
};

} // namespace

std::shared_ptr<Transport> MakeTcpTransport(int largestFrame) {
    return std::make_shared<TcpTransport>(largestFrame);
}

} // namespace engine
