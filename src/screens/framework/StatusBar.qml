import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenLayout {
    id: root

    Panel {
        anchors.centerIn: parent
        visible: message.widget.shown

        RowLayout {
            spacing: Theme.gap

            UiImage { widget: root.screen.loadingSpinner; size: 32 }
            UiLabel { id: message; widget: root.screen.loadingSolarSystemMsg; font.pixelSize: Theme.large }
        }
    }
    UiRow {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        widget: root.screen.fpsCanvas
        spacing: Theme.tight

        UiLabel { widget: root.screen.fpsText; tone: Theme.good; font.pixelSize: Theme.small }
        Heading { text: "fps" }
    }
}
