#pragma once

#include "engine/core/object.h"
#include "engine/text/markup.h"

#include <QColor>
#include <QObject>
#include <QVariantMap>

/// The state of the interface. Layouts only draw it, so logic works with no layout loaded.
/// `Set…` never calls a widget's handler; `Change` does what the player does, and calls it.
namespace ui {

/// A part of a screen that can be shown, hidden and tinted. On its own it is a panel around other widgets.
class Widget : public QObject, public engine::Object {
    Q_OBJECT
    Q_PROPERTY(bool shown READ Shown WRITE SetShown NOTIFY changed)
    Q_PROPERTY(bool enabled MEMBER enabled_ NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    Q_PROPERTY(bool tinted READ Tinted NOTIFY changed)
    Q_PROPERTY(float opacity MEMBER opacity_ NOTIFY changed)
    Q_PROPERTY(float scale MEMBER scale_ NOTIFY changed)
    Q_PROPERTY(float rotation MEMBER rotation_ NOTIFY changed)

public:
    /// `name` is how the layout of the nearest group above finds the widget.
    Widget(engine::Object* owner, QString name);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { Assign(enabled_, enabled); }
    const QColor& Color() const { return color_; }
    /// An invalid colour gives the theme's own back.
    void SetColor(const QColor& color) { Assign(color_, color); }
    bool Tinted() const { return color_.isValid(); }
    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity) { Assign(opacity_, opacity); }
    /// The size that a layout may give the widget, against its own.
    float Scale() const { return scale_; }
    void SetScale(float scale) { Assign(scale_, scale); }
    /// The turn that a layout may give the widget about its centre, in degrees clockwise.
    float Rotation() const { return rotation_; }
    void SetRotation(float rotation) { Assign(rotation_, rotation); }

    /// For a widget that its layout scrolls.
    void ScrollToTop() { Q_EMIT scrollRequested(false); }
    void ScrollToEnd() { Q_EMIT scrollRequested(true); }

Q_SIGNALS:
    void changed();
    void scrollRequested(bool toEnd);

protected:
    void OnShownFlagChanged() override { Q_EMIT changed(); }

    template <class T> bool Assign(T& field, const T& value) {
        if (field == value)
            return false;
        field = value;
        Q_EMIT changed();
        return true;
    }
    /// Runs a handler for something that the player did.
    void Notify(const std::function<void()>& handler);
    template <class T, class Handler> void AssignAndNotify(T& field, const T& value, const Handler& handler) {
        if (Assign(field, value) && handler)
            Notify([&] { handler(value); });
    }

private:
    bool enabled_ = true;
    QColor color_;
    float opacity_ = 1;
    float scale_ = 1;
    float rotation_ = 0;
};

using Panel = Widget;

/// Widgets under their own names: a row, a compound control or a whole screen.
class Group : public ui::Widget {
    Q_OBJECT

public:
    explicit Group(engine::Object* owner = nullptr, QString name = {}) : Widget(owner, std::move(name)) {}

    /// What a layout sees: each widget by name, each inner group as a map of its own, and this one as "self".
    QVariantMap Exports();
};

/// Text in the game's markup.
class Label : public ui::Widget {
    Q_OBJECT
    Q_PROPERTY(QString source READ Text WRITE SetText NOTIFY changed)
    Q_PROPERTY(QString text READ Drawn NOTIFY changed)
    Q_PROPERTY(int format READ DrawnFormat NOTIFY changed)

public:
    Label(engine::Object* owner, QString name, QString text = {})
        : Widget(owner, std::move(name)), text_(std::move(text)) {}

    const QString& Text() const { return text_; }
    void SetText(const QString& text);
    /// The text as the player reads it.
    QString Plain() const { return markup::Plain(text_); }

private:
    const markup::Translated& Translated() const;
    QString Drawn() const { return Translated().text; }
    int DrawnFormat() const { return Translated().format; }

    QString text_;
    mutable std::optional<markup::Translated> translated_;
};

/// A picture by resource path, or a bar, filled from 0 to 1.
class Image : public ui::Widget {
    Q_OBJECT
    Q_PROPERTY(QString sprite MEMBER sprite_ NOTIFY changed)
    Q_PROPERTY(float fill MEMBER fill_ NOTIFY changed)

public:
    Image(engine::Object* owner, QString name, QString sprite = {})
        : Widget(owner, std::move(name)), sprite_(std::move(sprite)) {}

    const QString& Sprite() const { return sprite_; }
    void SetSprite(const QString& sprite) { Assign(sprite_, sprite); }
    float Fill() const { return fill_; }
    void SetFill(float fill) { Assign(fill_, fill > 0 ? std::min(fill, 1.0f) : 0.0f); }

private:
    QString sprite_;
    float fill_ = 1;
};

/// Its text and sprite, where set, take the place of those in the layout.
class Button : public ui::Label {
    Q_OBJECT
    Q_PROPERTY(QString sprite MEMBER sprite_ NOTIFY changed)
    Q_PROPERTY(bool selected MEMBER selected_ NOTIFY changed)

public:
    Button(engine::Object* owner, QString name, std::function<void()> action)
        : Label(owner, std::move(name)), action(std::move(action)) {}

    /// Does nothing while the button is hidden or disabled, or while its screen waits for data, unless it is a
    /// way out.
    Q_INVOKABLE void Click();
    /// Whether a click would act now.
    bool Live() const;

    const QString& Sprite() const { return sprite_; }
    void SetSprite(const QString& sprite) { Assign(sprite_, sprite); }
    bool Selected() const { return selected_; }
    void SetSelected(bool selected) { Assign(selected_, selected); }

    std::function<void()> action;
    /// Leaves its screen, so it answers while the screen waits.
    bool wayOut = false;
    /// Runs before every button's action.
    static inline std::function<void()> onAnyClick;

private:
    QString sprite_;
    bool selected_ = false;
};

class Toggle : public ui::Widget {
    Q_OBJECT
    Q_PROPERTY(bool on MEMBER on_ NOTIFY changed)

public:
    Toggle(engine::Object* owner, QString name, std::function<void(bool)> onChange = {})
        : Widget(owner, std::move(name)), onChange(std::move(onChange)) {}

    bool On() const { return on_; }
    void SetOn(bool on) { Assign(on_, on); }
    Q_INVOKABLE void Change(bool on) { AssignAndNotify(on_, on, onChange); }

    std::function<void(bool)> onChange;

private:
    bool on_ = false;
};

class Slider : public ui::Widget {
    Q_OBJECT
    Q_PROPERTY(float value MEMBER value_ NOTIFY changed)
    Q_PROPERTY(float lowest MEMBER lowest_ NOTIFY changed)
    Q_PROPERTY(float highest MEMBER highest_ NOTIFY changed)

public:
    Slider(engine::Object* owner, QString name, float lowest, float highest, std::function<void(float)> onChange = {})
        : Widget(owner, std::move(name)), onChange(std::move(onChange)), value_(lowest), lowest_(lowest),
          highest_(highest) {}

    float Value() const { return value_; }
    void SetValue(float value) { Assign(value_, InRange(value)); }
    Q_INVOKABLE void Change(float value) { AssignAndNotify(value_, InRange(value), onChange); }

    std::function<void(float)> onChange;

private:
    float InRange(float value) const { return value > lowest_ ? std::min(value, highest_) : lowest_; }

    float value_, lowest_, highest_;
};

/// One of several plain-text options, drawn as a dropdown or as a tab bar.
class Choice : public ui::Widget {
    Q_OBJECT
    Q_PROPERTY(QStringList options MEMBER options_ NOTIFY optionsChanged)
    Q_PROPERTY(int index MEMBER index_ NOTIFY changed)

public:
    Choice(engine::Object* owner, QString name, QStringList options, std::function<void(int)> onChange = {})
        : Widget(owner, std::move(name)), onChange(std::move(onChange)), options_(std::move(options)) {}

    const QStringList& Options() const { return options_; }
    void SetOptions(const QStringList& options);
    int Index() const { return index_; }
    /// An index without an option selects nothing, and reads back as -1.
    void SetIndex(int index) { Assign(index_, InRange(index)); }
    Q_INVOKABLE void Change(int index);

    std::function<void(int)> onChange;

Q_SIGNALS:
    void optionsChanged();

private:
    int InRange(int index) const { return index >= 0 && index < options_.size() ? index : -1; }

    QStringList options_;
    int index_ = 0;
};

class TextInput : public ui::Widget {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text_ NOTIFY changed)
    Q_PROPERTY(bool masked MEMBER masked_ NOTIFY changed)
    Q_PROPERTY(bool focused MEMBER focused_ NOTIFY changed)

public:
    TextInput(engine::Object* owner, QString name, std::function<void(const QString&)> onChange = {})
        : Widget(owner, std::move(name)), onChange(std::move(onChange)) {}

    /// Never null, since the wire tells a missing string from an empty one.
    QString Text() const { return text_.isNull() ? QString("") : text_; }
    void SetText(const QString& text) { Assign(text_, text); }
    Q_INVOKABLE void Change(const QString& text) { AssignAndNotify(text_, text, onChange); }
    void SetMasked(bool masked) { Assign(masked_, masked); }
    bool Focused() const { return focused_; }
    void Focus() { Assign(focused_, true); }
    Q_INVOKABLE void ChangeFocus(bool focused) { AssignAndNotify(focused_, focused, onFocus); }
    /// Return was pressed in the input. With a handler, the key goes no further.
    Q_INVOKABLE void Submit() { Notify(onSubmit); }

    std::function<void(const QString&)> onChange;
    std::function<void(bool)> onFocus;
    std::function<void()> onSubmit;

private:
    QString text_;
    bool masked_ = false;
    bool focused_ = false;
};

class ColorPicker : public ui::Widget {
    Q_OBJECT
    Q_PROPERTY(QColor value MEMBER value_ NOTIFY changed)

public:
    ColorPicker(engine::Object* owner, QString name, std::function<void(const QColor&)> onChange = {})
        : Widget(owner, std::move(name)), onChange(std::move(onChange)) {}

    QColor Value() const { return value_.toRgb(); }
    void SetValue(const QColor& value) { Assign(value_, value); }
    Q_INVOKABLE void Change(const QColor& value) { AssignAndNotify(value_, value, onChange); }

    std::function<void(const QColor&)> onChange;

private:
    QColor value_ = Qt::white;
};

} // namespace ui
