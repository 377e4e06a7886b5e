#include "screens/framework/help_box.h"

#include "engine/storage/assets.h"
#include "screens/framework/menu.h"

namespace Tessaryne {

void HelpBoxScreen::HelpBox(const QString& message) {
    static const auto texts = engine::assets::Sections("Texts/help.txt");
    helpBody.SetText(texts.value(message, message));
    ScrollToTop();
    Show();
}

HelpButton::HelpButton(engine::Object* owner, QString name, QString helpKey)
    : Button(owner, std::move(name), [this] { MenuShell::instance->helpBox.HelpBox(key); }), key(std::move(helpKey)) {}

} // namespace Tessaryne
