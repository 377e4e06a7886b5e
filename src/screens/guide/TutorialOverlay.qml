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
        // The canvas holds the story's box or a tip but not both, and the box speaks first.
        visible: !Theme.storyShown

        // Keeps clear of the ring, and of what the screens under it show, their controls most, then every title bar
        // and header on view, whole, then their texts: under the top bar, above the dock, halfway down, next to the
        // ring, a title bar or a text, or beside a panel, whichever covers least, and inside the window. It looks
        // again every few frames, as screens open and close under it, and at once when it or the ring changes.
        property point place: Qt.point(Theme.noticeX(root.width, width), Theme.topBar + Theme.gap)
        // Wider on a phone, where the four choices of the next tutorial have larger letters.
        readonly property real usualWidth: Math.min(Theme.phone ? 1000 : 820, root.width - 2 * Theme.pad)
        // Where no place at its usual width is clear, the tip may be wider, so fewer lines, or narrower, so it fits
        // beside a panel; the choices of the next tutorial keep it at its usual width.
        property real openWidth: usualWidth
        // Where no place for that shape is clear either, it tightens: less padding and spacing, and the next
        // tutorials in one row.
        property bool compact: false
        property int frames: 0
        // A search outside a frame found no clear place; the next frame's search, over the screens as they now stand,
        // decides whether it folds.
        property bool unsure: false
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
        // The text's height at a width: it wraps to more lines as the tip narrows.
        function bodyAt(w) {
            measure.width = w
            measure.forceLayout()
            return measure.contentHeight
        }
        // The tip's height at a width, full or tight, as its layout will give it; none where the next tutorials'
        // row does not fit.
        function heightOf(tight, w) {
            const p = tight ? Theme.tight : Theme.pad - 4
            const s = tight ? Theme.tight : Theme.gap
            const headH = head.implicitHeight
            let h = 2 * p + headH + s + bodyAt(w - 2 * p)
            if (root.screen.chooser.self.shown) {
                const rowH = Math.max(fleet.implicitHeight, endTutorials.implicitHeight)
                if (tight) {
                    const least = fleet.implicitWidth + colonizing.implicitWidth + research.implicitWidth
                                  + credits.implicitWidth + endTutorials.implicitWidth + 4 * s + 2 * p
                    if (least > w)
                        return 0
                    h += s + rowH
                } else {
                    h += s + rule.implicitHeight + s + Math.max(nextHeading.implicitHeight, endTutorials.implicitHeight) + s + rowH
                }
            }
            return h
        }
        // `framed`: called just after a frame, when the screens under it stand as the game has them; between frames
        // a screen that has just closed, such as the list that a building was chosen from, may still stand.
        function settle(framed) {
            if (!visible)
                return
            const ring = spot.area
            const rings = ring.width > 0 ? [ring] : []
            // On a phone it keeps off the top strip, whose money and tools stay in use, where there is room.
            const top = Theme.phone ? Math.max(0, Math.min(Theme.topBar, root.height - height)) : Theme.gap
            if (folded) {
                // Folded, in the top strip between the money and the clock, or under it, wherever it covers least;
                // reckoned at its folded size, which its layout may not have reached yet.
                const w = 480, h = head.implicitHeight + 2 * Theme.tight
                const xs = [Theme.toolsInStrip ? (root.width - w) / 2 : root.width - w - 250, (root.width - w) / 2,
                            root.width - w - Theme.pad, Theme.pad]
                const ys = [Theme.toolsInStrip ? Theme.topBar + Theme.gap : Math.max(0, (Theme.topBar - h) / 2),
                            Math.max(0, (Theme.topBar - h) / 2), Theme.topBar + Theme.gap]
                const at = Clearance.clearestFit(panel, [Qt.size(w, h)], [xs], [ys], rings, [],
                                                 Qt.rect(Theme.gap, 0, root.width - 2 * Theme.gap, root.height - Theme.gap),
                                                 Theme.gap)[1]
                foldedPlace = Qt.point(Math.round(at.x), Math.round(at.y))
                // Folded for want of a clear place, it looks on after each frame for one to open in; folded by the
                // player, it stays.
                if (!root.screen.cramped.on || !framed)
                    return
            }
            // Until the layout has caught up with a new shape, or with the body that opening shows, the tip's height
            // is not yet the one to reckon from; it looks again once it has.
            if (!folded && (Math.abs(bodyAt(width - 2 * padding) - body.height) > 1
                            || height < body.y + body.height + padding - 1))
                return
            // The rest of the tip keeps its height in its present shape; the other shape's, and every shape of a folded
            // tip, is reckoned.
            const rest = height - body.height
            const shapes = []
            const full = [usualWidth]
            if (!root.screen.chooser.self.shown)
                for (const other of [root.width - 2 * Theme.pad, usualWidth * 0.8, usualWidth * 0.64])
                    if (other >= 480 && full.every(w => Math.abs(w - other) > 40))
                        full.push(Math.round(other))
            for (const w of full)
                shapes.push({ w: w, tight: false })
            const tightWidths = [root.width - 2 * Theme.pad, usualWidth, usualWidth * 0.8, usualWidth * 0.64]
            for (const w of tightWidths)
                if (w >= 480)
                    shapes.push({ w: Math.round(w), tight: true })
            const sizes = [], xs = [], ys = [], kept = []
            for (const shape of shapes) {
                const h = !folded && shape.tight === compact
                          ? (heightOf(shape.tight, shape.w) > 0 ? rest + bodyAt(shape.w - 2 * padding) : 0)
                          : heightOf(shape.tight, shape.w)
                if (h <= 0)
                    continue
                kept.push(shape)
                const w = shape.w
                sizes.push(Qt.size(w, h))
                xs.push([Theme.noticeX(root.width, w), (root.width - w) / 2, Theme.pad, root.width - w - Theme.pad])
                const down = [Theme.topBar + Theme.gap, root.height - h - Theme.quick - Theme.pad, (root.height - h) / 2,
                              ring.y + ring.height, ring.y - h]
                ys.push(down)
            }
            const found = Clearance.clearestFit(panel, sizes, xs, ys, rings, ownArea(),
                                                Qt.rect(Theme.gap, top, root.width - 2 * Theme.gap, root.height - top - Theme.gap),
                                                Theme.gap)
            // A folded tip takes the shape only to open in it.
            if (!folded || found[2]) {
                const chosen = kept[found[0]]
                openWidth = chosen.w
                compact = chosen.tight
                place = Qt.point(Math.round(found[1].x), Math.round(found[1].y))
            }
            // Where no shape finds a clear place, it folds rather than hide what the player is to read or tap, and
            // where one appears, it opens again.
            unsure = !found[2] && !framed
            if (!unsure)
                root.screen.cramped.Change(!found[2])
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
        }
        Connections {
            target: Clearance
            enabled: panel.visible
            function onPresented() {
                if (panel.frames++ % 6 === 0 || panel.unsure)
                    panel.settle(true)
            }
        }
        // Folded to its heading, the tip keeps to the top strip between the money and the clock, which full screens
        // leave free, or under it, between the main view's side panels, while the main view's tools stand there;
        // else wherever it covers least.
        readonly property bool folded: !root.screen.body.shown
        property point foldedPlace: Qt.point(Theme.toolsInStrip ? (root.width - width) / 2 : root.width - width - 250,
                                             Theme.toolsInStrip ? Theme.topBar + Theme.gap : Math.max(0, (Theme.topBar - height) / 2))
        x: folded ? foldedPlace.x : place.x
        y: folded ? foldedPlace.y : place.y
        width: folded ? 480 : root.screen.chooser.self.shown && !compact ? usualWidth : openWidth
        padding: folded || compact ? Theme.tight : Theme.pad - 4
        spacing: compact ? Theme.tight : Theme.gap
        border.color: Theme.accent
        opaque: true

        RowLayout {
            id: head
            spacing: panel.spacing

            Icon { sprite: "Icons/Ui/help"; size: 34; tint: Theme.accent }
            UiLabel {
                id: heading
                Layout.fillWidth: true
                widget: root.screen.heading
                font.pixelSize: Theme.large
                font.weight: Font.DemiBold
            }
            RowLayout {
                id: buttons
                spacing: panel.spacing

                // The tip folds away while the player does what it says, on a phone, whose small screen it covers
                // much of, or wherever it finds no clear place; a tap opens it again.
                UiButton {
                    visible: (Theme.phone || panel.folded) && widget.shown
                    widget: root.screen.fold
                    glyph: panel.folded ? "down" : "up"
                    flat: true
                }
                UiButton { widget: root.screen.close; glyph: "close"; flat: true }
            }
        }
        UiParagraph { id: body; widget: root.screen.body }
        // The body's height at another width, for the tip's choice of its shape.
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
        Item {
            parent: panel
            property QtObject widget: root.screen.cramped
        }
        GridLayout {
            Layout.fillWidth: true
            visible: root.screen.chooser.self.shown && !panel.folded
            columnSpacing: panel.spacing
            rowSpacing: panel.spacing

            Rule { id: rule; Layout.row: 0; Layout.column: 0; Layout.columnSpan: 4; visible: !panel.compact }
            Heading {
                id: nextHeading
                Layout.row: 1
                Layout.column: 0
                Layout.columnSpan: 2
                Layout.fillWidth: true
                visible: !panel.compact
                text: "Next tutorial"
            }
            // Over two columns, so that the choices below keep even widths.
            UiButton {
                id: endTutorials
                Layout.row: panel.compact ? 2 : 1
                Layout.column: panel.compact ? 4 : 2
                Layout.columnSpan: panel.compact ? 1 : 2
                Layout.alignment: Qt.AlignRight
                widget: root.screen.chooser.close
                text: "End Tutorials"
                flat: true
            }
            UiButton { id: fleet; Layout.row: 2; Layout.column: 0; Layout.fillWidth: true; Layout.preferredWidth: 1; widget: root.screen.chooser.fleet; text: "Fleets"; glyph: "flag" }
            UiButton { id: colonizing; Layout.row: 2; Layout.column: 1; Layout.fillWidth: true; Layout.preferredWidth: 1; widget: root.screen.chooser.colonizing; text: "Colonize"; glyph: "planet" }
            UiButton { id: research; Layout.row: 2; Layout.column: 2; Layout.fillWidth: true; Layout.preferredWidth: 1; widget: root.screen.chooser.research; text: "Research"; glyph: "search" }
            UiButton { id: credits; Layout.row: 2; Layout.column: 3; Layout.fillWidth: true; Layout.preferredWidth: 1; widget: root.screen.chooser.credits; text: "Credits"; glyph: "chart" }
        }
    }
}
