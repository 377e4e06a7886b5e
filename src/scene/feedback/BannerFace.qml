import QtQuick
import QtQuick.Layouts
import Tessaryne

// A banner's plate, centred across the canvas. Its edge has the colour itself, and its text a readable tone of it.
// Without words it does not stand at all: an empty plate with a close button says nothing.
Panel {
    id: root

    required property LabelState label
    required property ButtonState closeButton
    property int fontSize: Theme.large
    property int maximumWidth: 1100
    readonly property color tone: label.tinted ? label.color : Theme.text

    anchors.horizontalCenter: parent.horizontalCenter
    visible: label.source !== ""
    width: Math.min(implicitWidth, maximumWidth)
    padding: Theme.gap
    border.color: label.tinted ? tone : Theme.border

    RowLayout {
        UiParagraph {
            Layout.leftMargin: Theme.pad
            Layout.maximumHeight: 400
            widget: root.label
            clip: true
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: root.fontSize
            color: Qt.hsla(root.tone.hslHue, root.tone.hslSaturation, Math.max(root.tone.hslLightness, 0.58), 1)
        }
        UiButton { widget: root.closeButton; glyph: "close"; flat: true }
    }
}
