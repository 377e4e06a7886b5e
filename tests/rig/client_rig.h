#pragma once

#include "core/settings/configuration.h"
#include "engine/core/world.h"
#include "engine/storage/credentials.h"
#include "engine/ui/widgets.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

/// Lets failed comparisons show their strings.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace Tessaryne {

struct FakeCredentials : engine::Credentials {
    void Read(const QString& key, std::function<void(std::optional<QString>)> done) override;
    void Write(const QString& key, const QString& secret, std::function<void(bool)> done) override;

    bool available = true;
    QHash<QString, QString> secrets;
};

/// A world on a stepped clock and a made-up device. Any warning, from C++ or QML, fails the test.
class ClientRig : public testing::Test {
public:
    static constexpr double frame = 1.0 / 60;

    explicit ClientRig(std::shared_ptr<engine::Transport> transport = nullptr);
    ~ClientRig() override;

    virtual void Step() { world.Step(frame); }
    void Advance(double seconds);

    /// A widget by its path, such as "MainMenu/login". A step into a list is a row's index or its object name.
    ui::Widget& Find(const QString& path);
    template <class Widget> Widget& Find(const QString& path) { return dynamic_cast<Widget&>(Find(path)); }
    /// A label's text as the player reads it.
    QString TextOf(const QString& path) { return Find<ui::Label>(path).Plain(); }
    /// The body of the notification on view; empty when there is none.
    QString Notice();

    /// The lines of the development log.
    QStringList log;
    QList<QUrl> openedUrls;
    bool quit = false;
    QTemporaryDir folder;
    std::shared_ptr<FakeCredentials> credentials = std::make_shared<FakeCredentials>();
    engine::World world;
};

} // namespace Tessaryne
