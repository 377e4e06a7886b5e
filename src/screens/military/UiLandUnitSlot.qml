import QtQuick
import QtQuick.Layouts
import Tessaryne

// One land-unit slot: the unit's picture with its hull and armour, the lock of a unit that stays on its planet,
// what it has dealt and taken in a land battle, and the slot's own buttons.
Rectangle {
    id: root

    required property var slot
    // The height without buttons, which a screen can lower to fit whole rows in its room.
    property int plainHeight: 186

    // On a phone the slot widens and grows to give its two buttons a finger's size and the bin a finger's slip.
    readonly property int widthWithButtons: Theme.phone ? 2 * Theme.finger + Theme.slip + 2 * Theme.tight : 150
    readonly property int heightWithButtons: 186 + Math.max(0, Theme.finger - 44)

    implicitWidth: buttons.visible ? widthWithButtons : 150
    implicitHeight: buttons.visible ? heightWithButtons : plainHeight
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
            id: art

            // On a phone the land battle's figures stand in a strip under the picture, dealt on the left and
            // taken on the right, since at a letter's size they would run into it from its corners.
            readonly property bool strip: Theme.phone && (dealt.visible || taken.visible)

            Layout.fillWidth: true
            Layout.fillHeight: true

            UiImage {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: art.strip ? -Math.max(dealt.height, taken.height) / 2 : 0
                widget: root.slot.unitIcon
                // One size, strip or not: a picture whose size changes while it is still being read can stay blank.
                size: 84
            }
            UiImage { anchors.right: parent.right; anchors.top: parent.top; widget: root.slot.planetLockedIcon; size: 26 }
            Column {
                id: dealt
                anchors.left: parent.left
                y: art.strip ? parent.height - height : 0
                visible: root.slot.damageDealt.shown
                Caption { text: "dealt"; color: Theme.muted; font.pixelSize: Math.max(14, Theme.letter) }
                UiLabel { widget: root.slot.damageDealt; tone: Theme.good; font.pixelSize: Theme.small }
            }
            Column {
                id: taken
                anchors.left: art.strip ? undefined : parent.left
                anchors.right: art.strip ? parent.right : undefined
                anchors.bottom: parent.bottom
                visible: root.slot.damageTaken.shown
                Caption {
                    anchors.right: art.strip ? parent.right : undefined
                    text: "taken"
                    color: Theme.muted
                    font.pixelSize: Math.max(14, Theme.letter)
                }
                UiLabel {
                    anchors.right: art.strip ? parent.right : undefined
                    widget: root.slot.damageTaken
                    tone: Theme.bad
                    font.pixelSize: Theme.small
                }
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
            id: buttons
            Layout.fillWidth: true
            visible: root.slot.sendToShipButton.shown || root.slot.deleteButton.shown
            spacing: Theme.phone ? Theme.slip : 2

            UiButton { Layout.fillWidth: true; implicitHeight: Math.max(44, Theme.finger); widget: root.slot.sendToShipButton; glyph: "up"; flat: true }
            UiButton { Layout.fillWidth: true; implicitHeight: Math.max(44, Theme.finger); widget: root.slot.deleteButton; glyph: "trash"; flat: true }
        }
    }
}
