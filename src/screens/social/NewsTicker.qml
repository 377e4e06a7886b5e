pragma ComponentBehavior: Bound
import QtQuick
import Tessaryne

// A strip under the top bar that the latest news runs along, from right to left.
ScreenLayout {
    id: root

    Rectangle {
        id: strip

        property WidgetState widget: root.screen.strip

        // Clear of the corporation hub on the left and the fleet panels on the right.
        x: 540 + 2 * Theme.gap
        y: Theme.topBar + Theme.gap
        width: parent.width - x - (Theme.phone ? 480 : 420) - 2 * Theme.gap
        height: 44
        radius: Theme.radius
        clip: true
        // No bar without news running along it: before the first and once the last has run out at the left.
        visible: widget.shown && ticker.text !== "" && ticker.x + ticker.implicitWidth > 0
        color: Theme.well
        border.color: Theme.border
        border.width: 1 / Theme.scale

        UiLabel {
            id: ticker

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
        // The text fades in at the right end and out at the left, rather than being cut at the strip's edges.
        Repeater {
            model: [0, 1]

            Rectangle {
                id: edge

                required property int modelData

                x: edge.modelData ? strip.width - width - strip.border.width : strip.border.width
                y: strip.border.width
                width: 48
                height: strip.height - 2 * strip.border.width
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: edge.modelData ? "transparent" : Theme.dialog }
                    GradientStop { position: 1; color: edge.modelData ? Theme.dialog : "transparent" }
                }
            }
        }
    }
}
