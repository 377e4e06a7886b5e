import QtQuick
import QtQuick.Layouts
import Tessaryne

// The story's box, low over the game screen so that the system stays in sight above it.
ScreenLayout {
    id: root

    Binding { target: Theme; property: "storyShown"; value: root.visible }

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        // Clear of both lines of the dock.
        anchors.bottomMargin: 2 * Theme.touch + 2 * Theme.pad + Theme.gap
        width: Math.min(1100, root.width - 2 * Theme.pad)
        padding: Theme.pad
        spacing: Theme.gap
        border.color: Theme.accent

        RowLayout {
            // Narration has no speaker.
            visible: root.screen.speakerNameText.text !== ""
            spacing: Theme.gap

            Rectangle {
                implicitWidth: 5
                implicitHeight: Theme.large
                radius: 2
                color: Theme.accent
            }
            UiLabel {
                Layout.fillWidth: true
                widget: root.screen.speakerNameText
                font.pixelSize: Theme.large
                font.weight: Font.DemiBold
                tone: Theme.accent
            }
        }
        UiScroll {
            // Lower on a phone, so that a long line scrolls rather than lift the box over the money; it comes to
            // rest on a whole line.
            Layout.preferredHeight: Math.min(implicitHeight, Theme.phone ? 220 : 330)
            prose: true
            UiParagraph {
                widget: root.screen.dialogText
                font.italic: root.screen.speakerNameText.text === ""
                font.pixelSize: Theme.body + 2
            }
        }
        RowLayout {
            spacing: Theme.gap

            UiButton { widget: root.screen.campaignButton; text: "Campaign Screen"; glyph: "corporation" }
            Spacer {}
            UiButton { widget: root.screen.skipButton; text: "Skip"; flat: true }
            UiButton { Layout.minimumWidth: 180; widget: root.screen.nextButton; text: "Next"; primary: true }
        }
    }
}
