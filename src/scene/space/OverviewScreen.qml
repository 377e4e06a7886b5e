pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenLayout {
    id: root

    UiRepeater {
        widget: root.screen.names

        UiPin {
            id: name

            required property var row

            widget: row.pin

            UiLabel {
                id: label
                anchors.centerIn: parent
                widget: name.row.text
                width: Math.min(implicitWidth, 220)
                font.pixelSize: Theme.small
                style: Text.Outline
                styleColor: "black"
            }
            // The label's size lets the screen move names that would cover one another.
            Binding {
                target: name.widget
                property: "footprintWidth"
                value: root.width > 0 && label.visible ? label.width / root.width : 0
            }
            Binding {
                target: name.widget
                property: "footprintHeight"
                value: root.height > 0 && label.visible ? label.height / root.height : 0
            }
        }
    }
    // Names keep under the top strip, where the money stands, and clear of the way back.
    UiItem {
        y: Theme.topBar
        width: parent.width
        height: parent.height - y
        widget: root.screen.field

        Binding {
            target: root.screen.field
            property: "bounds"
            value: root.width > 0 && root.height > 0 ? Qt.rect(0, Theme.topBar / root.height, 1, 1 - Theme.topBar / root.height)
                                                     : Qt.rect(0, 0, 1, 1)
        }
    }
    Panel {
        id: back
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: Theme.pad
        padding: Theme.gap
        widget: root.screen.backPanel

        Binding {
            target: root.screen.backPanel
            property: "bounds"
            value: root.width > 0 && root.height > 0 ? Qt.rect(back.x / root.width, back.y / root.height,
                                                               back.width / root.width, back.height / root.height)
                                                     : Qt.rect(0, 0, 0, 0)
        }

        RowLayout {
            spacing: Theme.pad

            UiButton { widget: root.screen.close; glyph: "left"; text: "Back" }
            ColumnLayout {
                Layout.maximumWidth: 420
                Layout.rightMargin: Theme.gap
                spacing: 0

                UiLabel { Layout.fillWidth: true; widget: root.screen.starName; font.pixelSize: Theme.title; tone: Theme.accent }
                UiLabel { widget: root.screen.galaxyName; font.pixelSize: Theme.small; tone: Theme.muted }
            }
        }
    }
}
