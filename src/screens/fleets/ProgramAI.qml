pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaryne

ScreenFrame {
    id: root

    // On a phone a slot is one line, a finger high; the slots scroll by whole rows under the caption.
    readonly property int lineHeight: Theme.touch + 2 * Theme.tight
    readonly property int rowStep: lineHeight + Theme.tight

    title: "Fleet AI Program"
    closeButton: screen.close
    maximumWidth: 1500
    tools: [actions.besideTitle]

    // A slot as a card that takes its share of the room: the ability's picture large between the arrows, its name
    // and the slot's number under it.
    component TallSlot: Card {
        id: tall

        required property var row
        required property int index

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: 1
        padding: Theme.gap

        RowLayout {
            Layout.fillHeight: true
            spacing: Theme.tight

            UiButton { widget: tall.row.last; glyph: "left" }
            Item {
                id: picture

                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitWidth: 64
                implicitHeight: 64

                UiImage {
                    anchors.centerIn: parent
                    widget: tall.row.abilityIcon
                    size: Math.max(48, Math.min(120, picture.width, picture.height))
                }
            }
            UiButton { widget: tall.row.next; glyph: "right" }
        }
        RowLayout {
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: tall.width - 2 * tall.padding
            spacing: Theme.gap

            Caption { text: tall.index + 1; color: Theme.muted; font.weight: Font.DemiBold }
            UiLabel { widget: tall.row.abilityName }
        }
    }
    // A slot in one line, as on a phone.
    component WideSlot: Card {
        id: wide

        required property var row
        required property int index

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: root.lineHeight
        padding: Theme.tight

        RowLayout {
            spacing: Theme.tight

            Caption { Layout.minimumWidth: 30; text: wide.index + 1; color: Theme.muted }
            UiButton { widget: wide.row.last; glyph: "left"; implicitWidth: Math.max(48, Theme.finger) }
            UiImage { widget: wide.row.abilityIcon; size: 52 }
            UiLabel { Layout.fillWidth: true; widget: wide.row.abilityName; font.pixelSize: Theme.small }
            UiButton { widget: wide.row.next; glyph: "right"; implicitWidth: Math.max(48, Theme.finger) }
        }
    }
    Component { id: tallSlot; TallSlot {} }
    Component { id: wideSlot; WideSlot {} }

    Caption {
        Layout.fillWidth: true
        text: "When the computer fights for your fleets, each ship uses its abilities in this order, from the first slot on."
        wrapMode: Text.Wrap
        color: Theme.muted
    }
    // On a desktop the sixteen slots fill the room in four rows. On a phone, where they are taller than their room,
    // they scroll, and the room shows only whole rows and comes to rest on a row's edge.
    Item {
        id: room

        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitWidth: slots.implicitWidth
        implicitHeight: Theme.phone ? root.rowStep : slots.implicitHeight

        Flickable {
            id: slotsView

            readonly property bool scrolls: Theme.phone && slots.implicitHeight > room.height + 0.5

            width: parent.width
            height: scrolls ? settler.wholeHeight(room.height, Theme.tight) : parent.height
            contentWidth: width
            contentHeight: scrolls ? slots.implicitHeight : height
            interactive: scrolls
            clip: scrolls
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: ScrollThumb { visible: slotsView.scrolls }

            RowSettle { id: settler; view: slotsView; step: root.rowStep; enabled: slotsView.scrolls }
            ScrollHandling { view: slotsView; enabled: slotsView.scrolls && ScrollFeel.sensitivity > 0 }

            GridLayout {
                id: slots

                width: slotsView.width - (slotsView.scrolls ? 16 : 0)
                height: slotsView.scrolls ? implicitHeight : slotsView.height
                // Three on a phone, whose larger letters would cut the abilities' names in four.
                columns: Theme.phone ? 3 : 4
                rowSpacing: Theme.tight
                columnSpacing: Theme.tight

                UiRepeater {
                    widget: root.screen.setters
                    delegate: Theme.phone ? wideSlot : tallSlot
                }
            }
        }
    }
    // On a phone the three buttons stand beside the title, which leaves the slots the room for more whole rows.
    PhoneTools {
        id: actions

        Layout.fillWidth: true

        RowLayout {
            spacing: Theme.gap

            UiButton { widget: root.screen.reset; glyph: "refresh"; text: "Default" }
            Spacer {}
            UiButton { widget: root.screen.apply; glyph: "down"; text: "Load Stored" }
            UiButton { widget: root.screen.store; glyph: "up"; text: "Store"; primary: true }
        }
    }
}
