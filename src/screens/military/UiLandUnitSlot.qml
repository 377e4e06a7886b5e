import QtQuick
import QtQuick.Layouts
import Tessaryne

// One land-unit slot: the unit's picture with its hull and armour, the lock of a unit that stays on its planet,
// what it has dealt and taken in a land battle, and the slot's own buttons.
Rectangle {
    id: root

    required property var slot

    implicitWidth: 150
    implicitHeight: 186
    radius: Theme.radius
    color: Theme.well
    border.color: Theme.border

    Caption {
        anchors.centerIn: parent
        visible: !root.slot.unitIcon.shown
        text: "Empty"
        color: Theme.muted
        font.pixelSize: Theme.small
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.tight
        spacing: 3

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            UiImage { anchors.centerIn: parent; widget: root.slot.unitIcon; size: 84 }
            UiImage { anchors.right: parent.right; anchors.top: parent.top; widget: root.slot.planetLockedIcon; size: 26 }
            Column {
                anchors.left: parent.left
                anchors.top: parent.top
                visible: root.slot.damageDealt.shown
                Caption { text: "dealt"; color: Theme.muted; font.pixelSize: 14 }
                UiLabel { widget: root.slot.damageDealt; tone: Theme.good; font.pixelSize: Theme.small }
            }
            Column {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                visible: root.slot.damageTaken.shown
                Caption { text: "taken"; color: Theme.muted; font.pixelSize: 14 }
                UiLabel { widget: root.slot.damageTaken; tone: Theme.bad; font.pixelSize: Theme.small }
            }
        }
        UiItem {
            Layout.fillWidth: true
            implicitHeight: 20
            widget: root.slot.blackBar

            ColumnLayout {
                anchors.fill: parent
                spacing: 2
                UiBar { Layout.fillWidth: true; implicitHeight: 9; widget: root.slot.armorBar; tone: "#e0a040" }
                UiBar { Layout.fillWidth: true; implicitHeight: 9; widget: root.slot.hpBar; tone: Theme.good }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: root.slot.sendToShipButton.shown || root.slot.deleteButton.shown
            spacing: 2

            UiButton { Layout.fillWidth: true; implicitHeight: 44; widget: root.slot.sendToShipButton; glyph: "up"; flat: true }
            UiButton { Layout.fillWidth: true; implicitHeight: 44; widget: root.slot.deleteButton; glyph: "trash"; flat: true }
        }
    }
}
