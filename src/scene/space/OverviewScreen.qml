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
                anchors.centerIn: parent
                widget: name.row.text
                width: Math.min(implicitWidth, 220)
                font.pixelSize: Theme.small
                style: Text.Outline
                styleColor: "black"
            }
        }
    }
    Panel {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: Theme.pad
        padding: Theme.gap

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
