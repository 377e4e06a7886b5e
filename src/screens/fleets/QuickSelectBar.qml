pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

// Down the left edge, under the panel of the viewed body.
ScreenLayout {
    id: root

    Panel {
        x: Theme.gap
        y: 460
        width: 300
        widget: root.screen.bar
        padding: Theme.tight
        spacing: Theme.tight

        RowLayout {
            Heading { Layout.fillWidth: true; text: "Quick Select" }
            UiButton { widget: root.screen.hide; glyph: "left"; flat: true; implicitWidth: 48; implicitHeight: 44 }
        }
        UiRepeater {
            widget: root.screen.fleets

            RowLayout {
                id: fleet

                required property var row

                spacing: Theme.tight

                UiLabel { Layout.fillWidth: true; Layout.leftMargin: Theme.tight; widget: fleet.row.fleetNameText }
                UiButton { widget: fleet.row.selectButton; glyph: "check"; implicitWidth: 52; implicitHeight: 52 }
                UiButton { widget: fleet.row.view; glyph: "eye"; implicitWidth: 52; implicitHeight: 52 }
            }
        }
        Caption {
            Layout.fillWidth: true
            visible: root.screen.fleets.count === 0
            text: "Tick Quick Select on a fleet's screen to keep it here."
            wrapMode: Text.Wrap
            color: Theme.muted
            font.pixelSize: Theme.small
        }
    }
    UiButton {
        x: 0
        y: 460
        widget: root.screen.enableTab
        glyph: "right"
        implicitWidth: 48
        implicitHeight: 80
    }
}
