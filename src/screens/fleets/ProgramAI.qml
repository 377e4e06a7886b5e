pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Fleet AI Program"
    closeButton: screen.close
    maximumWidth: 1500

    Caption {
        Layout.fillWidth: true
        text: "When the computer fights for your fleets, each ship uses its abilities in this order, from the first slot on."
        wrapMode: Text.Wrap
        color: Theme.muted
    }
    GridLayout {
        Layout.fillWidth: true
        Layout.fillHeight: false
        // Three on a phone, whose larger letters would cut the abilities' names in four.
        columns: Theme.phone ? 3 : 4
        rowSpacing: Theme.tight
        columnSpacing: Theme.tight

        UiRepeater {
            widget: root.screen.setters

            Card {
                id: setter

                required property var row
                required property int index

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                padding: Theme.tight

                RowLayout {
                    spacing: Theme.tight

                    Caption { Layout.minimumWidth: 30; text: setter.index + 1; color: Theme.muted }
                    UiButton { widget: setter.row.last; glyph: "left"; implicitWidth: Math.max(48, Theme.finger) }
                    UiImage { widget: setter.row.abilityIcon; size: 52 }
                    UiLabel { Layout.fillWidth: true; widget: setter.row.abilityName; font.pixelSize: Theme.small }
                    UiButton { widget: setter.row.next; glyph: "right"; implicitWidth: Math.max(48, Theme.finger) }
                }
            }
        }
    }
    Spacer { vertical: true }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        UiButton { widget: root.screen.reset; glyph: "refresh"; text: "Default" }
        Spacer {}
        UiButton { widget: root.screen.apply; glyph: "down"; text: "Load Stored" }
        UiButton { widget: root.screen.store; glyph: "up"; text: "Store"; primary: true }
    }
}
