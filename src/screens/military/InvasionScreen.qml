pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaryne

ScreenFrame {
    id: root

    // On a phone the slots are a little lower, so that two whole rows fit under the names.
    readonly property int slotHeight: Theme.phone ? Math.max(150, Math.min(186, Math.floor((room.height - Theme.tight) / 2)))
                                                  : 186
    // A slot's height and the room under it: where the slots scroll, they go by whole rows.
    readonly property int rowStep: slotHeight + Theme.tight

    title: "Invasion"
    closeButton: root.screen.close
    maximumWidth: 1760
    tools: [actions.besideTitle]

    // A side's role and name; on a phone they share a line.
    component SideName: GridLayout {
        id: name

        required property var nameText
        required property string role
        required property color tone

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        columns: Theme.phone ? 2 : 1
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        Caption { text: name.role; color: name.tone; font.pixelSize: Theme.small }
        UiLabel { Layout.fillWidth: true; widget: name.nameText; font.pixelSize: Theme.large; elide: Text.ElideRight }
    }
    component SideSlots: Item {
        id: side

        required property var slots

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitWidth: grid.implicitWidth
        implicitHeight: grid.implicitHeight

        // The slots share out the side's width, so that each side's grid fills its half under its name.
        GridLayout {
            id: grid
            width: side.width
            columns: 4
            columnSpacing: Theme.tight
            rowSpacing: Theme.tight

            UiRepeater {
                widget: side.slots

                UiLandUnitSlot {
                    required property var row
                    Layout.fillWidth: true
                    slot: row
                    implicitWidth: 176
                    plainHeight: root.slotHeight
                }
            }
        }
    }
    component Divider: Rectangle { Layout.fillHeight: true; implicitWidth: 1; color: Theme.border }

    RowLayout {
        Layout.fillWidth: true
        Layout.rightMargin: slotsView.scrolls ? 16 : 0
        spacing: Theme.pad

        SideName { nameText: root.screen.invasionDefenderNameText; role: "Defender"; tone: Theme.good }
        Divider {}
        SideName { nameText: root.screen.invasionAttackerNameText; role: "Attacker"; tone: Theme.bad }
    }
    // Where the slots are taller than their room, as on a phone, they scroll under the names, and the room shows
    // only whole rows and comes to rest on a row's edge, so that no unit's picture is cut.
    Item {
        id: room

        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitWidth: sides.implicitWidth
        implicitHeight: Theme.phone ? 150 : sides.implicitHeight

        Flickable {
            id: slotsView

            readonly property bool scrolls: sides.implicitHeight > room.height + 0.5

            width: parent.width
            height: scrolls ? settler.wholeHeight(room.height, Theme.tight) : parent.height
            contentWidth: width
            contentHeight: sides.implicitHeight
            interactive: scrolls
            clip: scrolls
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: ScrollThumb { visible: slotsView.scrolls }

            RowSettle { id: settler; view: slotsView; step: root.rowStep; enabled: slotsView.scrolls }
            ScrollHandling { view: slotsView; enabled: slotsView.scrolls && ScrollFeel.sensitivity > 0 }

            RowLayout {
                id: sides

                width: slotsView.width - (slotsView.scrolls ? 16 : 0)
                spacing: Theme.pad

                SideSlots { slots: root.screen.landUnitSlotsDefenderArray }
                Divider {}
                SideSlots { slots: root.screen.landUnitSlotsAttackerArray }
            }
        }
    }
    // On a phone the landing and the retreat stand beside the title, which leaves room for two whole rows of slots.
    PhoneTools {
        id: actions

        Layout.alignment: Qt.AlignHCenter

        RowLayout {
            // On a phone the retreat stands first, a finger's slip from the landing and away from the way out.
            spacing: Theme.phone ? Theme.slip : Theme.pad
            layoutDirection: Theme.phone ? Qt.RightToLeft : Qt.LeftToRight

            UiButton { widget: root.screen.unload; glyph: "down"; text: "Land Units from Orbit"; primary: true }
            UiButton { widget: root.screen.retreat; glyph: "up"; text: "Full Retreat"; danger: true }
        }
    }
}
