import QtQuick
import Tessaryne

// A strip under the top bar that the latest news runs along, from right to left.
ScreenLayout {
    id: root

    Rectangle {
        id: strip
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topBar + Theme.gap
        width: parent.width - 2 * 440 - 2 * Theme.gap
        height: 44
        radius: Theme.radius
        clip: true
        color: Theme.well
        border.color: Theme.border
        border.width: 1 / Theme.scale

        UiLabel {
            property SliderState position: root.screen.newsFeedPosition

            anchors.verticalCenter: parent.verticalCenter
            x: strip.width - position.value
            widget: root.screen.newsFeedText
            elide: Text.ElideNone
            tone: Theme.accent
        }
        Item {
            property QtObject widget: root.screen.newsFeedPosition
        }
    }
}
