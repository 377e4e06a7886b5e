/*
 * Shows help texts that are read from an asset on first use and kept from then on.
 */
#include "screens/framework/help_box.h"

#include "engine/storage/assets.h"
#include "screens/framework/menu.h"

namespace Tessaryne {
namespace {

const QHash<QString, QString>& Texts() {
    static const auto texts = engine::assets::Sections("Texts/help.txt");
    return texts;
}

} // namespace

bool HelpBoxScreen::HasText(const QString& key) {
    return Texts().contains(key);
}

void HelpBoxScreen::HelpBox(const QString& message) {
    // The message serves as its own default, so one that is not a key appears unchanged.
    helpBody.SetText(Texts().value(message, message));
    ScrollToTop();
    Show();
}

// The click reads the member `key`, not the parameter, so a key changed later takes effect.
HelpButton::HelpButton(engine::Object* owner, QString name, QString helpKey)
    : Button(owner, std::move(name), [this] { MenuShell::instance->helpBox.HelpBox(key); }), key(std::move(helpKey)) {}

} // namespace Tessaryne
