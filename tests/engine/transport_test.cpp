/*
 * Checks length-prefixed frames, first on the decoder alone and then through a TCP transport. The
 * fixture plays the server: Accept connects the transport and hands back the peer's socket, and
 * Await runs Qt's event loop until Poll yields an event or ten seconds pass.
 */
#include "engine/net/frames.h"
#include "engine/net/transport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gmock/gmock.h>

namespace {

using namespace engine;
using Event = Transport::Event;

TEST(Frames, ArriveWholeHoweverTheStreamIsCut) {
    // Three frames in 16 bytes, the middle one empty. Cuts of 1 and 5 split lengths as well as
    // payloads, and 100 gives everything at once.
    const QByteArray stream = QByteArray::fromHex("00000003 07d302 00000000 00000001 ff");
    for (const qsizetype cut : {1, 5, 100}) {
        FrameDecoder decoder(16);
        QByteArrayList payloads;
        for (qsizetype at = 0; at < stream.size(); at += cut) {
            decoder.Feed(stream.mid(at, cut));
            while (const auto payload = decoder.Next())
                payloads << payload->toHex();
        }
        EXPECT_EQ(payloads.join('|'), "07d302||ff");
    }
}

struct Tcp : testing::Test {
    Tcp() { server.listen(QHostAddress::LocalHost); }

    Event Await() {
        for (const QDeadlineTimer deadline(10'000); !deadline.hasExpired(); QCoreApplication::processEvents())
            if (const auto event = transport->Poll())
                return *event;
        throw std::runtime_error("no event came");
    }

    QTcpSocket& Accept() {
        transport->Connect("127.0.0.1", server.serverPort());
        EXPECT_EQ(Await().kind, Event::Connected);
        // The client may learn of the connection before the server object has taken it in.
        if (!server.hasPendingConnections())
            server.waitForNewConnection(10'000);
        return *server.nextPendingConnection();
    }

    QTcpServer server;
    std::shared_ptr<Transport> transport = MakeTcpTransport(64);
};

TEST_F(Tcp, DeliversWhatCameBeforeTheEnd) {
    QTcpSocket& peer = Accept();
    // The second frame announces nine bytes and brings one, so it must not be delivered.
    peer.write(Frame("last words") + QByteArray::fromHex("00000009 01"));
    peer.disconnectFromHost();
    EXPECT_EQ(Await().payload, "last words");
    EXPECT_EQ(Await().kind, Event::Disconnected);
}

TEST_F(Tcp, AReconnectDiscardsTheOldQueueAndAHugeFrameEndsTheConnection) {
    // "stale" is left unread, and would meet Accept's check for Connected if it outlived the
    // reconnect.
    Accept().write(Frame("first") + Frame("stale"));
    EXPECT_EQ(Await().payload, "first");
    Accept().write(QByteArray::fromHex("ffffffff"));
    EXPECT_EQ(Await().kind, Event::Disconnected);
}

} // namespace
