#pragma once

#include "core/messages/commands.h"
#include "engine/net/frames.h"

#include <QTcpServer>
#include <map>
#include <typeindex>

/// Test equipment: a server on loopback that accepts any login and answers from a small canned world.
/// It holds no game rules and keeps nothing once a connection ends.
namespace standin {

using namespace Tessaryne;

/// One client's connection, and the answers that it gets.
class Session : public QObject {
public:
    explicit Session(QTcpSocket& socket, QObject* parent);

    template <class Message> void Send(const Message& message) { Write(Serialize(message).value()); }
    /// Sends a message that is already serialized.
    void Write(const QByteArray& payload);

    /// Adds an answer to a message. All the answers to a message run, in the order of their features.
    template <class Message> void On(std::function<void(const Message&)> answer) {
        answers_.emplace(Message::id, [answer = std::move(answer)](QByteArrayView body) {
            if (const auto message = Deserialize<Message>(body))
                answer(*message);
        });
    }
    /// Adds an answer to one code of a generic command.
    template <class Command> void On(quint8 code, std::function<void(const Command&)> answer) {
        On<Command>([code, answer = std::move(answer)](const Command& command) {
            if (CodeOf(command) == code)
                answer(command);
        });
    }
    /// Adds an answer to a `SendByte` request.
    void On(quint8 code, std::function<void()> answer);
    /// Adds to what the client is told when its game scene starts.
    void OnEnterGame(std::function<void()> answer);
    void After(double seconds, std::function<void()> action) { timers_.emplace(time_ + seconds, std::move(action)); }

    /// This connection's one value of a type, made at first use. Features share their state this way.
    template <class T> T& State() {
        auto& state = states_[typeid(T)];
        if (!state)
            state = std::make_shared<T>();
        return *static_cast<T*>(state.get());
    }

    /// Runs the timers that are due, then sends all that is waiting. Answers to a message go out once it is read.
    void Advance(double seconds);
    void Close();
    /// How many frames it has taken from the client.
    int FramesRead() const { return int(writtenAfter_.size()); }
    int FramesWritten() const { return framesWritten_; }
    /// How many frames it had sent when it had answered the client's first `read`, which it must have taken.
    int FramesWrittenAfter(int read) const { return read > 0 ? writtenAfter_[size_t(read - 1)] : 0; }
    /// Ends the connection in place of answering the first message that matches, as if the line were cut there.
    void CutAt(std::function<bool(const Envelope&)> matches) { cutAt_ = std::move(matches); }
    template <class Message> void CutAt() {
        CutAt([](const Envelope& envelope) { return envelope.id == Message::id; });
    }

private:
    void Read();

    QTcpSocket& socket_;
    engine::FrameDecoder frames_{1 << 20};
    std::multimap<quint16, std::function<void(QByteArrayView)>> answers_;
    std::multimap<double, std::function<void()>> timers_;
    std::map<std::type_index, std::shared_ptr<void>> states_;
    double time_ = 0;
    int framesWritten_ = 0;
    /// For each frame taken, the frames sent by the end of its answers, so that a test can wait for them.
    std::vector<int> writtenAfter_;
    std::function<bool(const Envelope&)> cutAt_;
};

/// Define one at namespace scope to give every session a feature's answers. Lower orders answer first.
struct Feature {
    explicit Feature(void (*install)(Session&), int order = 100);
};

class Server : public QTcpServer {
public:
    /// Port 0 takes any free one.
    explicit Server(quint16 port = 0);

    QString Address() const { return "127.0.0.1:" + QString::number(serverPort()); }
    /// The newest connection that is still open.
    Session* Latest() const;
    /// Moves the clock of every session's timers.
    void Advance(double seconds);

    /// Runs on each new session, after the features have given it their answers.
    std::function<void(Session&)> onSession;
};

} // namespace standin
