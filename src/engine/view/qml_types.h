/*
 * Registers C++ widget classes with QML from outside, through small gadget structs that
 * QML_FOREIGN points at the real types. Layouts can refer to the widgets by the names given here
 * but cannot create them. The scroll feel differs: it is a singleton whose one C++ object is
 * handed to QML by a factory.
 */
#pragma once

#include "engine/ui/list.h"
#include "engine/ui/pin.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_feel.h"
#include "engine/ui/spotlight.h"

#include <QJSEngine>
#include <QtQml/qqmlregistration.h>

// The names under which layouts know the widgets.
#define EXPORT_WIDGET(Class, Name)                                                                                     \
    Q_GADGET                                                                                                           \
    QML_FOREIGN(Class)                                                                                                 \
    QML_NAMED_ELEMENT(Name)                                                                                            \
    QML_UNCREATABLE("Widgets are made in C++")

struct WidgetExport {
    EXPORT_WIDGET(ui::Widget, WidgetState)
};
struct GroupExport {
    EXPORT_WIDGET(ui::Group, GroupState)
};
struct ScreenExport {
    EXPORT_WIDGET(ui::Screen, ScreenState)
};
struct LabelExport {
    EXPORT_WIDGET(ui::Label, LabelState)
};
struct ImageExport {
    EXPORT_WIDGET(ui::Image, ImageState)
};
struct ButtonExport {
    EXPORT_WIDGET(ui::Button, ButtonState)
};
struct ToggleExport {
    EXPORT_WIDGET(ui::Toggle, ToggleState)
};
struct SliderExport {
    EXPORT_WIDGET(ui::Slider, SliderState)
};
struct ChoiceExport {
    EXPORT_WIDGET(ui::Choice, ChoiceState)
};
struct TextInputExport {
    EXPORT_WIDGET(ui::TextInput, TextInputState)
};
struct ColorPickerExport {
    EXPORT_WIDGET(ui::ColorPicker, ColorPickerState)
};
struct PinExport {
    EXPORT_WIDGET(ui::Pin, PinState)
};
struct ListExport {
    EXPORT_WIDGET(ui::ListBase, ListState)
};
struct SpotlightExport {
    EXPORT_WIDGET(ui::Spotlight, SpotlightState)
};

/// The one feel of all scroll views.
struct ScrollFeelExport {
    Q_GADGET
    QML_FOREIGN(ui::ScrollFeel)
    QML_NAMED_ELEMENT(ScrollFeel)
    QML_SINGLETON

public:
    // QML calls this instead of constructing a singleton of its own, so layouts and C++ code that
    // uses Instance() share one state.
    static ui::ScrollFeel* create(QQmlEngine*, QJSEngine*) {
        // An engine owns what a singleton factory returns and would delete it when the engine
        // goes. Setting C++ ownership before returning keeps the instance alive for other users
        // and later engines.
        QJSEngine::setObjectOwnership(&ui::ScrollFeel::Instance(), QJSEngine::CppOwnership);
        return &ui::ScrollFeel::Instance();
    }
};
