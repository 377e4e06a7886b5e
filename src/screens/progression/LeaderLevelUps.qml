pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenLayout {
    id: root

    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.gap

        UiRepeater {
            widget: root.screen.popUps

            delegate: Panel {
                id: popUp

                required property var row

                Layout.preferredWidth: 720
                padding: Theme.pad
                // It stands over the screens beneath, whose words would show through.
                opaque: true

                TitleBar { title: "Level Up!"; closeButton: popUp.row.close }
                UiParagraph { widget: popUp.row.levelPointsText; horizontalAlignment: Text.AlignHCenter }
            }
        }
    }
}
