import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenLayout {
    id: root

    Rectangle {
        anchors.fill: parent
        color: "black"

        MouseArea { anchors.fill: parent }
    }
    UiImage {
        anchors.fill: parent
        widget: root.screen.image
        fillMode: Image.PreserveAspectCrop
    }
    UiLabel {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.pad
        widget: root.screen.backgroundDesc
        horizontalAlignment: Text.AlignRight
        style: Text.Outline
        styleColor: "black"
    }
    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2 * Theme.pad
        width: 1300

        RowLayout {
            spacing: Theme.gap

            UiImage { widget: root.screen.spinner; size: 34 }
            Heading { text: "Loading..."; color: Theme.accent }
        }
        UiParagraph { widget: root.screen.tip }
    }
}
