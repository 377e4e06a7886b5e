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
    ColumnLayout {
        anchors.centerIn: parent
        width: 700
        spacing: Theme.pad

        Icon { Layout.alignment: Qt.AlignHCenter; sprite: "Icons/Ui/shield"; tint: Theme.accent; size: 96 }
        Caption { Layout.alignment: Qt.AlignHCenter; text: "Are you still there?"; font.pixelSize: 48 }
        Caption {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.muted
            text: "Press the yellow button to go on. Six clicks anywhere else close the game."
        }
    }
    Item {
        readonly property SliderState widget: root.screen.across

        x: root.width / 2 + widget.value

        Item {
            readonly property SliderState widget: root.screen.upward

            y: root.height / 2 - widget.value

            UiButton {
                anchors.centerIn: parent
                widget: root.screen.notABotButton
                text: "I am not a bot"
                primary: true
                focusPolicy: Qt.NoFocus
            }
        }
    }
}
