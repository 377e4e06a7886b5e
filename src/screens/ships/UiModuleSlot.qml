import QtQuick
import Tessaryne

// Draws a ModuleSlot: the module's picture in its quality's glow, its tier, and under it a button to take it out,
// clear of the picture. Empty slots keep the button's room, so that the slots line up.
Item {
    id: root

    required property var slot
    property int size: 88
    // On a phone the remove button stands a finger's slip below the picture.
    readonly property int below: Theme.phone ? Theme.slip : Theme.tight

    implicitWidth: size
    implicitHeight: size + below + Math.max(36, Theme.finger)
    visible: slot.self.shown

    Item {
        id: face

        width: root.size
        height: root.size

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.well
            border.color: Theme.border
        }
        UiItem {
            anchors.fill: parent
            widget: root.slot.glow

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: "transparent"
                border.color: root.slot.glow.color
                border.width: 3
            }
        }
        UiButton {
            anchors.fill: parent
            anchors.margins: 4
            widget: root.slot.slotIcon
            iconSize: root.size - 24
            flat: true
        }
        UiLabel {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: 6
            widget: root.slot.tierText
            font.pixelSize: Theme.small
            font.weight: Font.DemiBold
            tone: Theme.accent
        }
    }
    UiButton {
        anchors.top: face.bottom
        anchors.topMargin: root.below
        width: root.size
        implicitHeight: Math.max(36, Theme.finger)
        iconSize: 22
        widget: root.slot.removeIcon
        glyph: "close"
        danger: true
    }
}
