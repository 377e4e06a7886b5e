import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Module Gained"
    closeButton: screen.close
    panelWidth: 640

    RowLayout {
        spacing: Theme.pad

        Item {
            implicitWidth: 150
            implicitHeight: 150

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.well
                border.color: Theme.border
            }
            UiItem {
                anchors.fill: parent
                widget: root.screen.moduleGainedGlow

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: "transparent"
                    border.color: root.screen.moduleGainedGlow.color
                    border.width: 4
                }
            }
            UiImage { anchors.centerIn: parent; widget: root.screen.moduleGainedIcon; size: 128 }
        }
        ColumnLayout {
            Layout.fillWidth: true

            UiParagraph { widget: root.screen.moduleGainedNameText; font.pixelSize: Theme.large; font.weight: Font.DemiBold }
            UiLabel { widget: root.screen.moduleGainedTierText; tone: Theme.accent }
            UiParagraph { widget: root.screen.moduleGainedDescText; tone: Theme.muted }
        }
    }
}
