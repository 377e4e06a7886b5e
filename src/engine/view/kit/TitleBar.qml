import QtQuick
import QtQuick.Layouts
import Tessaryne

// A title, room for a few controls, and the way out.
RowLayout {
    id: root

    property string title
    // Takes the place of `title` where the screen writes its own.
    property LabelState titleLabel
    property ButtonState closeButton
    property int fontSize: Theme.title
    // A long title of a narrow panel takes a second line rather than being cut.
    property bool wraps: false
    // Off while the screen waits for the data that its tools act on.
    property bool toolsShown: true
    // Tutorial tips keep off a panel's title.
    readonly property string keptClear: "title"
    default property alias tools: toolRow.data

    Layout.fillHeight: false
    spacing: Theme.gap

    data: [
        Rectangle {
            implicitWidth: 5
            implicitHeight: root.fontSize
            radius: 2
            color: Theme.accent
        },
        Caption {
            readonly property LabelState widget: root.titleLabel

            Layout.fillWidth: true
            // A screen's own title that is still empty gives way to the fixed one.
            readonly property bool own: widget !== null && widget.text !== ""

            markupFormat: own ? widget.format : Text.PlainText
            markup: own ? widget.text : root.title
            wrapMode: root.wraps ? Text.Wrap : Text.NoWrap
            maximumLineCount: root.wraps ? 2 : 2147483647
            font.pixelSize: root.fontSize
            font.weight: Font.DemiBold
        },
        RowLayout {
            id: toolRow
            visible: root.toolsShown
            Layout.fillWidth: false
            spacing: Theme.gap
        },
        Repeater {
            model: root.closeButton ? [root.closeButton] : []

            UiButton {
                required property var modelData

                widget: modelData
                glyph: "close"
                flat: true
            }
        }
    ]
}
