import QtQuick
import QtQuick.Layouts
import Tessaryne

// Only the panel takes clicks; the interface below stays in play, with a ring on the control to tap.
ScreenLayout {
    id: root

    UiSpotlight { id: spot; widget: root.screen.circle }

    Panel {
        id: panel
        objectName: "tip"

        // Keeps clear of the ring: under the top bar, above the dock, halfway down, or next to the ring or a title,
        // whichever covers least of it, and inside the window. Among those, it takes the one that covers least of the
        // titles that the ring's panel and the chat show.
        readonly property var place: {
            const x = Theme.noticeX(root.width, width)
            const ring = spot.area
            const titles = spot.titleAreas
            const spots = [Theme.topBar + Theme.gap, root.height - height - Theme.quick - Theme.pad,
                           (root.height - height) / 2, ring.y + ring.height, ring.y - height]
            for (const title of titles)
                spots.push(title.y + title.height + Theme.tight, title.y - height - Theme.tight)
            const covered = (y, area) => Math.max(0, Math.min(x + width, area.x + area.width) - Math.max(x, area.x))
                                         * Math.max(0, Math.min(y + height, area.y + area.height) - Math.max(y, area.y))
            let best = spots[0], least = Infinity, leastTitles = Infinity
            for (const spot of spots) {
                const y = Math.max(0, Math.min(spot, root.height - height))
                const onRing = covered(y, ring)
                let onTitles = 0
                for (const title of titles)
                    onTitles += covered(y, title)
                if (onRing < least || (onRing === least && onTitles < leastTitles)) {
                    least = onRing
                    leastTitles = onTitles
                    best = y
                }
            }
            return Qt.point(x, best)
        }
        // Folded to its heading, on a phone, the tip keeps to the top strip between the money and the clock, which
        // full screens leave free.
        readonly property bool folded: !root.screen.body.shown
        x: folded ? root.width - width - 250 : place.x
        y: folded ? Math.max(0, (Theme.topBar - height) / 2) : place.y
        // Wider on a phone, where the four choices of the next tutorial have larger letters.
        width: folded ? 500 : Math.min(Theme.phone ? 1000 : 820, root.width - 2 * Theme.pad)
        padding: folded ? Theme.tight : Theme.pad - 4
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
            // A phone's tip covers much of its small screen: it folds away while the player does what it says.
            UiButton { visible: Theme.phone && widget.shown; widget: root.screen.fold; glyph: panel.folded ? "down" : "up"; flat: true }
            UiButton { widget: root.screen.close; glyph: "close"; flat: true }
        }
        UiParagraph { widget: root.screen.body }
        ColumnLayout {
            Layout.fillWidth: true
            visible: root.screen.chooser.self.shown && !panel.folded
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
