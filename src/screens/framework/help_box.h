#pragma once

#include "engine/ui/screen.h"

namespace Tessaryne {

class HelpBoxScreen : public ui::Screen {
public:
    HelpBoxScreen() : Screen("HelpBox", ui::Layer::Dialog) {}

    /// Shows the text of a key of assets/Texts/help.txt; any other message is shown as it stands.
    void HelpBox(const QString& message);
    static bool HasText(const QString& key);

    ui::Label helpBody{this, "helpBody"};
    ui::Button close{this, "close", [this] { Hide(); }};
};

/// A button that opens the help box. Draw it with `HelpMark`.
class HelpButton : public ui::Button {
public:
    HelpButton(engine::Object* owner, QString name, QString key = {});

    QString key;
};

} // namespace Tessaryne
