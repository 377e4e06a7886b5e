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
        // Wider on a phone, where the four choices of the next tutorial have larger letters.
        readonly property real usualWidth: Math.min(Theme.phone ? 1000 : 820, root.width - 2 * Theme.pad)
        // Where no place at its usual width is clear, the tip may be wider, so fewer lines, or narrower, so it fits
        // beside a panel; the choices of the next tutorial keep it at its usual width.
        property real openWidth: usualWidth
        property int frames: 0
        // The panel that holds the ring's control, whose texts the tip covers last: the nearest around the control
        // that shows a text of its own, such as the card of the building to build.
        function shows(item, except) {
            if (item === except || !item.visible || item.opacity === 0)
                return false
            if (item.lineCount !== undefined && item.contentWidth !== undefined && item.text)
                return true
            const children = item.children
            for (let i = 0; i < children.length; ++i)
                if (shows(children[i], except))
                    return true
            return false
        }
        function ownArea() {
            const found = spot.found
            if (!spot.visible || !found)
                return []
            for (let up = found.parent; up; up = up.parent)
                if (shows(up, found))
                    return [up.mapToItem(root, 0, 0, up.width, up.height)]
            return []
        }
        function settle() {
            if (!visible || folded)
                return
            const ring = spot.area
            const widths = [usualWidth]
            if (!root.screen.chooser.self.shown)
                for (const other of [root.width - 2 * Theme.pad, usualWidth * 0.8, usualWidth * 0.64])
                    if (other >= 480 && widths.every(w => Math.abs(w - other) > 40))
                        widths.push(Math.round(other))
            // The text wraps to more lines as the tip narrows; the rest of the tip keeps its height.
            const bodyAt = w => {
                measure.width = w - 2 * padding
                measure.forceLayout()
                return measure.contentHeight
            }
            // Until the layout has caught up with a new width, the tip's height is not yet the one to reckon from;
            // it looks again once it has.
            if (Math.abs(bodyAt(width) - body.height) > 1)
                return
            const rest = height - body.height
            const sizes = [], xs = [], ys = []
            for (const w of widths) {
                const h = rest + bodyAt(w)
                sizes.push(Qt.size(w, h))
                xs.push([Theme.noticeX(root.width, w), (root.width - w) / 2, Theme.pad, root.width - w - Theme.pad])
                const down = [Theme.topBar + Theme.gap, root.height - h - Theme.quick - Theme.pad, (root.height - h) / 2,
                              ring.y + ring.height, ring.y - h]
                for (const title of spot.titleAreas)
                    down.push(title.y + title.height + Theme.tight, title.y - h - Theme.tight)
                ys.push(down)
            }
            // On a phone it keeps off the top strip, whose money and tools stay in use, where there is room.
            const top = Theme.phone ? Math.max(0, Math.min(Theme.topBar, root.height - height)) : Theme.gap
            const found = Clearance.clearestFit(panel, sizes, xs, ys, ring.width > 0 ? [ring] : [], ownArea(),
                                                Qt.rect(Theme.gap, top, root.width - 2 * Theme.gap, root.height - top - Theme.gap),
                                                Theme.gap)
            openWidth = widths[found[0]]
            place = Qt.point(Math.round(found[1].x), Math.round(found[1].y))
        }
        onVisibleChanged: settle()
        // After the change, since a search can change the width itself.
        onWidthChanged: resettle.restart()
        onHeightChanged: resettle.restart()
        Timer { id: resettle; interval: 0; onTriggered: panel.settle() }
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
        width: folded ? 480 : root.screen.chooser.self.shown ? usualWidth : openWidth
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
        UiParagraph { id: body; widget: root.screen.body }
        // The body's height at another width, for the tip's choice of its width.
        Text {
            id: measure
            parent: panel
            visible: false
            wrapMode: body.wrapMode
            lineHeight: body.lineHeight
            font: body.font
            textFormat: body.textFormat
            text: body.text
        }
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
