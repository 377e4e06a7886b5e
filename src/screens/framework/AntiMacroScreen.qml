import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenLayout {
    id: root

    UiTile {
        anchors.fill: parent
        widget: root.screen.background
        focusPolicy: Qt.NoFocus
        background: Rectangle { color: Theme.panel }
    }
    // The question stands right above the button, wherever the button is put, and inside the window.
    Item {
        id: point

        readonly property SliderState across: root.screen.across
        readonly property SliderState upward: root.screen.upward

        x: root.width / 2 + across.value
        y: root.height / 2 - upward.value

        Item {
            property QtObject widget: point.across
        }
        Item {
            property QtObject widget: point.upward
        }
    }
    // Narrower where the button stands near an edge, so that the text keeps centred over it.
    ColumnLayout {
        width: Math.max(320, Math.min(480, 2 * (Math.min(point.x, root.width - point.x) - Theme.pad)))
        x: Math.max(Theme.pad, Math.min(root.width - width - Theme.pad, point.x - width / 2))
        y: button.y - Theme.gap - height
        spacing: Theme.gap

        Icon { Layout.alignment: Qt.AlignHCenter; sprite: "Icons/Ui/shield"; tint: Theme.accent; size: 80 }
        Caption { Layout.alignment: Qt.AlignHCenter; text: "Are you still there?"; font.pixelSize: 40 }
        Caption {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.muted
            text: "Press the yellow button to go on. Six clicks anywhere else close the game."
        }
    }
    UiButton {
        id: button

        x: point.x - width / 2
        y: point.y - height / 2
        widget: root.screen.notABotButton
        text: "I am not a bot"
        primary: true
        focusPolicy: Qt.NoFocus
    }
}
