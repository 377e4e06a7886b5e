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
        visible: !(Theme.phone && Theme.storyShown)

        // Keeps clear of the ring, and of what the screens under it show, their controls most, then their titles
        // and figures: under the top bar, above the dock, halfway down, next to the ring or a title, or beside a
        // panel, whichever covers least, and inside the window. It looks again every few frames, as screens open and
        // close under it, and at once when it or the ring changes.
        property point place: Qt.point(Theme.noticeX(root.width, width), Theme.topBar + Theme.gap)
        property int frames: 0
        function settle() {
            if (!visible || folded)
                return
            const ring = spot.area
            const xs = [Theme.noticeX(root.width, width), (root.width - width) / 2, Theme.pad,
                        root.width - width - Theme.pad]
            const ys = [Theme.topBar + Theme.gap, root.height - height - Theme.quick - Theme.pad,
                        (root.height - height) / 2, ring.y + ring.height, ring.y - height]
            for (const title of spot.titleAreas)
                ys.push(title.y + title.height + Theme.tight, title.y - height - Theme.tight)
            // On a phone it keeps off the top strip, whose money and tools stay in use, where there is room.
            const top = Theme.phone ? Math.max(0, Math.min(Theme.topBar, root.height - height)) : Theme.gap
            const found = Clearance.clearestPlace(panel, xs, ys, ring.width > 0 ? [ring] : [],
                                                  Qt.rect(Theme.gap, top, root.width - 2 * Theme.gap, root.height - top - Theme.gap),
                                                  Theme.gap)
            place = Qt.point(Math.round(found.x), Math.round(found.y))
        }
        onVisibleChanged: settle()
        onWidthChanged: settle()
        onHeightChanged: settle()
        onFoldedChanged: settle()
        Connections {
            target: spot
            function onAreaChanged() { panel.settle() }
            function onTitleAreasChanged() { panel.settle() }
        }
        Connections {
            target: Clearance
            enabled: panel.visible && !panel.folded
            function onPresented() {
                if (panel.frames++ % 6 === 0)
                    panel.settle()
            }
        }
        // Folded to its heading, on a phone, the tip keeps to the top strip between the money and the clock, which
        // full screens leave free; while the main view's tools stand there, it stands under the strip, between the
        // main view's side panels.
        readonly property bool folded: !root.screen.body.shown
        x: !folded ? place.x : Theme.toolsInStrip ? (root.width - width) / 2 : root.width - width - 250
        y: !folded ? place.y : Theme.toolsInStrip ? Theme.topBar + Theme.gap : Math.max(0, (Theme.topBar - height) / 2)
        // Wider on a phone, where the four choices of the next tutorial have larger letters.
        width: folded ? 480 : Math.min(Theme.phone ? 1000 : 820, root.width - 2 * Theme.pad)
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
