pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenLayout {
    id: root

    ColumnLayout {
        id: popUps

        // In the middle where that covers no control and no panel but a full screen's; else, as beside the
        // corporation hub's buttons, just right of a docked panel or at the right edge, whichever hides least of the
        // screens open under it.
        readonly property real standY: Math.max(Theme.topBar + Theme.gap, Math.round((root.height - height) / 2))
        readonly property var spots: [Qt.point(Math.round((root.width - width) / 2), standY),
                                      Qt.point(Theme.dockEnd, standY),
                                      Qt.point(root.width - width - Theme.gap, standY)]
        property point place: spots[0]
        function settle() {
            if (!visible)
                return
            const there = Clearance.leastCovering(popUps, [spots[0]])
            place = there[1] ? spots[0] : Clearance.leastCovering(popUps, spots.slice(1))[0]
        }

        x: place.x
        y: place.y
        spacing: Theme.gap

        onVisibleChanged: settle()
        onSpotsChanged: settle()
        // Screens open and close under the pop-ups while they stand: they find their place again in every frame.
        Connections {
            target: Clearance
            enabled: popUps.visible
            function onPresented() { popUps.settle() }
        }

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
