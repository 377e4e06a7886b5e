import QtQuick
import QtQuick.Layouts
import Tessaryne

// The intro's narration: a band across the bottom of the picture, which leaves the scene above it in view.
ScreenLayout {
    id: root

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 3 * Theme.pad
        width: Math.min(1240, root.width - 2 * Theme.pad)
        padding: 1.5 * Theme.pad
        spacing: Theme.gap
        border.color: Theme.accent

        UiParagraph {
            widget: root.screen.cutSceneText
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.large
        }
        RowLayout {
            Spacer {}
            UiButton { Layout.minimumWidth: 200; widget: root.screen.next; text: "Next"; primary: true }
        }
    }
}
