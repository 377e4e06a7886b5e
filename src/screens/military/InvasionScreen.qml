pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Invasion"
    closeButton: root.screen.close
    maximumWidth: 1760

    component Side: ColumnLayout {
        id: side

        required property var nameText
        required property var slots
        required property string role
        required property color tone

        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: Theme.gap

        Caption { text: side.role; color: side.tone; font.pixelSize: Theme.small }
        UiLabel { Layout.fillWidth: true; widget: side.nameText; font.pixelSize: Theme.large; elide: Text.ElideRight }
        GridLayout {
            columns: 4
            columnSpacing: Theme.tight
            rowSpacing: Theme.tight

            UiRepeater {
                widget: side.slots

                UiLandUnitSlot {
                    required property var row
                    slot: row
                    implicitWidth: 176
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.pad

        Side { nameText: root.screen.invasionDefenderNameText; slots: root.screen.landUnitSlotsDefenderArray; role: "Defender"; tone: Theme.good }
        Rectangle { Layout.fillHeight: true; implicitWidth: 1; color: Theme.border }
        Side { nameText: root.screen.invasionAttackerNameText; slots: root.screen.landUnitSlotsAttackerArray; role: "Attacker"; tone: Theme.bad }
    }
    Item { Layout.fillHeight: true }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        // On a phone the retreat stands a finger's slip from the landing.
        spacing: Theme.phone ? Theme.slip : Theme.pad

        UiButton { widget: root.screen.unload; glyph: "down"; text: "Land Units from Orbit"; primary: true }
        UiButton { widget: root.screen.retreat; glyph: "up"; text: "Full Retreat"; danger: true }
    }
}
