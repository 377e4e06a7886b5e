#pragma once

#include "engine/ui/list.h"

namespace Tessaryne {

/// A main label over a sub label, with a picture beside them: one ship of a fleet line-up, for instance.
struct TextPair : ui::Group {
    void ClearText() {
        mainText.SetText({});
        subText.SetText({});
        icon.SetSprite({});
        Hide();
    }
    void SetText(const QString& main, const QString& sub, const QString& sprite = {}) {
        mainText.SetText(main);
        subText.SetText(sub);
        icon.SetSprite(sprite);
        Show();
    }

    ui::Image icon{this, "icon"};
    ui::Label mainText{this, "mainText"};
    ui::Label subText{this, "subText"};
};

/// A fixed number of pairs, filled from the front; the rest stay clear.
class TextPairs : public ui::List<TextPair> {
public:
    TextPairs(engine::Object* owner, QString name, int count) : List(owner, std::move(name)) {
        for (int i = 0; i < count; ++i)
            Add().ClearText();
    }
};

} // namespace Tessaryne
