pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

// Down the left edge, under the panel of the viewed body; on a phone, in the bottom strip right of the dock.
ScreenLayout {
    id: root

    // Right of the dock's two rows of five on a phone.
    readonly property int phoneX: 2 * Theme.gap + 5 * 116 + 4 * Theme.tight

    Panel {
        x: Theme.phone ? root.phoneX : Theme.gap
        y: Theme.phone ? parent.height - Theme.gap - height : 460
        width: Theme.phone ? 304 : 300
        widget: root.screen.bar
        padding: Theme.tight
        spacing: Theme.tight

        RowLayout {
            Heading { Layout.fillWidth: true; text: "Quick Select" }
            UiButton { widget: root.screen.hide; glyph: "left"; flat: true; implicitWidth: Math.max(48, Theme.finger); implicitHeight: Math.max(44, Theme.finger) }
        }
        UiRepeater {
            widget: root.screen.fleets

            RowLayout {
                id: fleet

                required property var row

                spacing: Theme.tight

                UiLabel { Layout.fillWidth: true; Layout.leftMargin: Theme.tight; widget: fleet.row.fleetNameText }
                UiButton { widget: fleet.row.selectButton; glyph: "check"; implicitWidth: Math.max(52, Theme.finger); implicitHeight: Math.max(52, Theme.finger) }
                UiButton { widget: fleet.row.view; glyph: "eye"; implicitWidth: Math.max(52, Theme.finger); implicitHeight: Math.max(52, Theme.finger) }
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
        x: Theme.phone ? root.phoneX : 0
        y: Theme.phone ? parent.height - Theme.gap - height : 460
        widget: root.screen.enableTab
        glyph: "right"
        implicitWidth: Math.max(48, Theme.finger)
        implicitHeight: 80
    }
}
