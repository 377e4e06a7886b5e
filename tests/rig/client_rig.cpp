/*
 * Drives an engine world by fixed frames against in-memory credentials and a temporary preferences
 * file. Qt's messages pass through a process-wide handler to the rig that is running, which logs
 * them or fails the test. Tests reach widgets by slash-separated paths, resolved from a screen
 * downwards one step at a time.
 */
#include "rig/client_rig.h"

#include "engine/storage/preferences.h"
#include "engine/text/numbers.h"
#include "engine/ui/list.h"
#include "engine/ui/screen.h"

namespace Tessaryne {
namespace {

ClientRig* running = nullptr;

void Record(QtMsgType type, const QMessageLogContext&, const QString& line) {
    if (type == QtInfoMsg || type == QtDebugMsg)
        running->log << line;
    else
        ADD_FAILURE() << "Warning: " << line.toStdString();
}

// In a list, an object name wins over an index, so a row named "2" is found before the row at 2.
// Elsewhere the search looks through plain widgets but not into groups or lists, so a path must
// name those itself.
ui::Widget* Below(engine::Object& parent, const QString& name) {
    if (auto* list = dynamic_cast<ui::ListBase*>(&parent)) {
        for (int i = 0; i < list->Size(); ++i)
            if (list->RowAt(i)->objectName() == name)
                return list->RowAt(i);
        return list->RowAt(engine::Parse<int>(name).value_or(-1));
    }
    for (engine::Object* child : parent.Children()) {
        auto* widget = dynamic_cast<ui::Widget*>(child);
        if (widget && widget->Name() == name)
            return widget;
        if (widget && !dynamic_cast<ui::Group*>(widget) && !dynamic_cast<ui::ListBase*>(widget))
            if (ui::Widget* found = Below(*widget, name))
                return found;
    }
    return nullptr;
}

} // namespace

void FakeCredentials::Read(const QString& key, std::function<void(std::optional<QString>)> done) {
    done(available && secrets.contains(key) ? std::optional(secrets[key]) : std::nullopt);
}

void FakeCredentials::Write(const QString& key, const QString& secret, std::function<void(bool)> done) {
    if (available)
        secrets[key] = secret;
    // The callback runs before Write returns, and gets false when nothing was stored.
    done(available);
}

ClientRig::ClientRig(std::shared_ptr<engine::Transport> transport)
    : world({
          .preferences = std::make_shared<engine::Preferences>(folder.filePath("preferences.ini")),
          .credentials = credentials,
          .transport = std::move(transport),
          .localTime =
              [] {
                  // Follows the engine's clock, not the machine's: 90 seconds in, it reads
                  // 15:08:30.
                  return QDateTime({2031, 5, 4}, {15, 7}).addMSecs(qint64(engine::Now() * 1000));
              },
          .batteryLevel = [] { return 0.6f; },
          .openUrl = [this](const QUrl& url) { openedUrls << url; },
          .quit = [this] { quit = true; },
      }) {
    // Must be set before the handler is installed, since Record dereferences it.
    running = this;
    qInstallMessageHandler(Record);
    config = Configuration::Defaults();
    // Not the first run, which would choose the costly High preset.
    engine::Prefs().SetFlag("FirstRun", false);
    engine::Prefs().SetInt("Textures", 0);
}

ClientRig::~ClientRig() {
    qInstallMessageHandler(nullptr);
}

void ClientRig::Advance(double seconds) {
    // Rounds to whole frames: 0.12 seconds is 7.2 frames and runs 7, and less than half a frame
    // runs none.
    for (int frames = qRound(seconds / frame); frames > 0; --frames)
        Step();
}

ui::Widget& ClientRig::Find(const QString& path) {
    const QStringList steps = path.split('/');
    ui::Widget* widget = nullptr;
    // Among live screens of the same name, the last one in the list wins.
    for (ui::Screen* screen : ui::Screen::All())
        if (screen->Name() == steps.first() && *screen->Life())
            widget = screen;
    for (const QString& step : steps.sliced(1))
        widget = widget ? Below(*widget, step) : nullptr;
    if (!widget)
        throw std::invalid_argument("There is no widget " + path.toStdString());
    return *widget;
}

QString ClientRig::Notice() {
    return Find("Notification").Visible() ? TextOf("Notification/body") : QString();
}

} // namespace Tessaryne
