/*
 * Gathers a group's named widgets into a map for its layout, and carries the behavior of labels,
 * buttons and choices. Handlers run through Notify, which skips an empty one and guards the rest.
 */
#include "engine/ui/widgets.h"

#include "engine/ui/screen.h"

#include "engine/core/log.h"

namespace ui {
namespace {

void Collect(const engine::Object& parent, QVariantMap& exports) {
    for (engine::Object* child : parent.Children()) {
        auto* widget = dynamic_cast<Widget*>(child);
        // Skipping an object here also skips everything below it.
        if (!widget || widget->Name().isEmpty())
            continue;
        // A group nests as a map of its own, while the children of another widget join the same
        // map as it does, where a repeated name replaces the earlier entry.
        if (auto* group = qobject_cast<Group*>(widget)) {
            exports[group->Name()] = group->Exports();
        } else {
            exports[widget->Name()] = QVariant::fromValue<QObject*>(widget);
            Collect(*widget, exports);
        }
    }
}

} // namespace

Widget::Widget(engine::Object* owner, QString name) : Object(owner, std::move(name)) {}

void Widget::Notify(const std::function<void()>& handler) {
    if (handler)
        engine::Guarded("a control's handler", handler);
}

QVariantMap Group::Exports() {
    QVariantMap exports{{"self", QVariant::fromValue<QObject*>(this)}};
    Collect(*this, exports);
    return exports;
}

void Label::SetText(const QString& text) {
    // Dropped before the text is set, so that nothing reading during Assign gets the old
    // translation; the next read makes a new one.
    if (text != text_)
        translated_.reset();
    Assign(text_, text);
}

const markup::Translated& Label::Translated() const {
    if (!translated_)
        translated_ = markup::Translate(text_);
    return *translated_;
}

bool Button::Live() const {
    if (!Visible() || !Enabled())
        return false;
    const auto* screen = Enclosing<Screen>();
    return wayOut || !screen || !screen->Waiting();
}

void Button::Click() {
    if (!Live())
        return;
    Notify(onAnyClick);
    Notify(action);
}

void Choice::SetOptions(const QStringList& options) {
    if (std::exchange(options_, options) != options)
        Q_EMIT optionsChanged();
    // An index that the new options no longer cover falls back to the first.
    SetIndex(std::max(InRange(index_), 0));
}

void Choice::Change(int index) {
    // Picking the current option again does nothing, not even onAnyClick.
    if (InRange(index) < 0 || index == index_)
        return;
    Notify(Button::onAnyClick);
    AssignAndNotify(index_, index, onChange);
}

} // namespace ui
