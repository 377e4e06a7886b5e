import QtQuick
import QtQuick.Layouts
import Tessaryne

// Only the panel takes clicks; the interface below stays in play, with a ring on the control to tap.
ScreenLayout {
    id: root

    UiSpotlight { id: spot; widget: root.screen.circle }

    Panel {
        id: panel

        // Keeps clear of the ring: under the top bar, above the dock, or halfway down, whichever covers least of
        // it, and inside the window.
        readonly property var place: {
            const x = Theme.noticeX(root.width, width)
            const spots = [Theme.topBar + Theme.gap, root.height - height - Theme.quick - Theme.pad,
                           (root.height - height) / 2]
            const ring = spot.area
            let best = spots[0], least = Infinity
            for (const y of spots) {
                const across = Math.max(0, Math.min(x + width, ring.x + ring.width) - Math.max(x, ring.x))
                const down = Math.max(0, Math.min(y + height, ring.y + ring.height) - Math.max(y, ring.y))
                if (across * down < least) {
                    least = across * down
                    best = y
                }
            }
            return Qt.point(x, Math.max(0, Math.min(best, root.height - height)))
        }
        x: place.x
        y: place.y
        width: Math.min(820, root.width - 2 * Theme.pad)
        padding: Theme.pad - 4
        spacing: Theme.gap
        border.color: Theme.accent
        opaque: true

        RowLayout {
            spacing: Theme.gap

            Icon { sprite: "Icons/Ui/help"; size: 34; tint: Theme.accent }
            UiLabel {
                Layout.fillWidth: true
                widget: root.screen.heading
                font.pixelSize: Theme.large
                font.weight: Font.DemiBold
            }
            UiButton { widget: root.screen.close; glyph: "close"; flat: true }
        }
        UiParagraph { widget: root.screen.body }
        ColumnLayout {
            Layout.fillWidth: true
            visible: root.screen.chooser.self.shown
            spacing: Theme.gap

            Rule {}
            RowLayout {
                Heading { Layout.fillWidth: true; text: "Next tutorial" }
                UiButton { widget: root.screen.chooser.close; text: "End Tutorials"; flat: true }
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 4
                columnSpacing: Theme.gap

                UiButton { Layout.fillWidth: true; Layout.preferredWidth: 1; widget: root.screen.chooser.fleet; text: "Fleets"; glyph: "flag" }
                UiButton { Layout.fillWidth: true; Layout.preferredWidth: 1; widget: root.screen.chooser.colonizing; text: "Colonize"; glyph: "planet" }
                UiButton { Layout.fillWidth: true; Layout.preferredWidth: 1; widget: root.screen.chooser.research; text: "Research"; glyph: "search" }
                UiButton { Layout.fillWidth: true; Layout.preferredWidth: 1; widget: root.screen.chooser.credits; text: "Credits"; glyph: "chart" }
            }
        }
    }
}
