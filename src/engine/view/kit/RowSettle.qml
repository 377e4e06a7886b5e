import QtQuick
import QtQuick.Templates as T
import Tessaryne

// Brings a scroll view to rest on a row's edge after a flick, a drag or a turn of the wheel.
//
// Rows of one height stand `step` apart (a row and the room under it): a view as tall as a whole number of rows then
// shows no row cut. What stands above the rows, `start` high, is seen whole from the top or not at all after a flick
// or the wheel; where a finger leaves it part way, it stays, on the nearest row's edge, so that the rows under it stay
// whole.
//
// Rows of differing heights are the children of `rows`; a grid among them gives its cells, and cells side by side
// count as one row. The view comes to rest with a row's top at its top, and `shown` is how far down from there its
// rows are whole: a room that shows the view only that far (`WholeRows`) shows no row cut. The view's foot gives
// it the room to bring its last rows up to the top as far as they need.
//
// It is no item, so that it takes no place in a layout.
SpanSettle {
    id: root

    property real step: 0
    property real start: 0
    property Item rows: null
    property bool enabled: true
    // Whether the view glided on after the finger left it, in the movement under way.
    property bool flicked: false
    // Whether the player moved the view by the wheel or the scroll bar since it last came to rest; else code moved
    // it to show something.
    property bool byPlayer: false
    // Where the view stood before the move under way, and where it stands.
    property real from: 0
    property real at: 0

    // How many whole rows a room of that height holds, at least one; `under` is the room under a row, which the
    // last row on view does without.
    function rowsIn(room, under) {
        return Math.max(1, Math.floor((room + under) / step))
    }
    // The height of those rows, less the room under the last.
    function wholeHeight(room, under) {
        return rowsIn(room, under) * step - under
    }

    // The tops and feet of the rows made so far, in the view's content; cells that stand side by side, overlapping
    // in height, make one row. They are gathered again only when the rows' number or geometry changes, and not on
    // every frame of a scroll.
    active: rows !== null
    spans: rows ? merged(gather()) : []
    function gather() {
        const content = view.contentItem
        const found = []
        const walk = (within, cells) => {
            // Read so that a move of what holds the rows gathers them again.
            for (let up = within; up && up !== content; up = up.parent)
                void up.y
            const at = within === content ? 0 : within.mapToItem(content, 0, 0).y
            const children = within.children
            for (let i = 0; i < children.length; ++i) {
                const child = children[i]
                if (!child.visible || child.height <= 0)
                    continue
                if (cells && child.rowSpacing !== undefined && child.columnSpacing !== undefined)
                    walk(child, false)
                else
                    found.push([at + child.y, at + child.y + child.height])
            }
        }
        walk(rows, true)
        return found
    }

    // The room the view's foot needs, once its last row is made, for the first row from whose top the rest fits
    // to come to the top; -1 while the last row is not yet made.
    readonly property real endRoom: {
        if (!rows || spans.length === 0)
            return -1
        if (Math.abs(spans[spans.length - 1][1] - (view.originY + view.contentHeight)) > 1)
            return -1
        return roomUnder(spans)
    }

    onEndRoomChanged: footing.restart()

    // `glided` after a flick or the wheel, when the view did not stop where the player chose; `shown` after a move
    // by code to show something, which stays in sight: a move down to the rows takes what stands above them out of
    // sight, and a move within it stops on the nearest row's edge beyond, so that the rows under it stay whole.
    // `turned` after the wheel or the scroll bar: a turn that would bring the view back to where it stood goes on to
    // the next row's edge that way instead, so that a short turn over tall rows still shows something new.
    function settle(glided, shown, turned) {
        const down = view.contentY > from
        const onward = turned && Math.abs(view.contentY - from) > 0.5
        // Rows of differing heights: the nearest row's top that the view can reach.
        if (rows) {
            const to = nearestTop()
            return glide(onward && Math.abs(to - from) < 0.5 ? nextTop(down) : to)
        }
        const range = Math.max(0, view.contentHeight + view.bottomMargin - view.height)
        const offset = view.contentY - view.originY
        if (shown && offset < start - 0.5 && offset > 0.5) {
            if (down && offset + view.height >= start)
                return glide(view.originY + Math.min(range, start))
            const above = (start - offset) / step
            const whole = down ? Math.floor(above + 0.01) : Math.ceil(above - 0.01)
            return glide(view.originY + Math.max(0, start - whole * step))
        }
        const row = Math.max(start, Math.min(range, start + Math.round((offset - start) / step) * step))
        const held = Math.max(0, start - Math.round((start - offset) / step) * step)
        let settled = Math.min(range, offset >= start || glided ? (offset < row / 2 ? 0 : row) : held)
        const stood = from - view.originY
        if (onward && Math.abs(settled - stood) < 0.5) {
            if (down)
                settled = Math.min(range, stood < start ? start : stood + step)
            else
                settled = Math.max(0, stood <= start ? 0 : stood - step)
        }
        glide(view.originY + settled)
    }
    // The top of the first row past where the view stood, down or up, that the view can reach; where it stood if
    // there is none.
    function nextTop(down) {
        const last = view.originY + Math.max(0, view.contentHeight + view.bottomMargin - view.height)
        const tops = spans.map(span => Math.min(span[0], last))
        const beyond = tops.filter(top => down ? top > from + 0.5 : top < from - 0.5)
        if (beyond.length === 0)
            return from
        return down ? Math.min(...beyond) : Math.max(...beyond)
    }
    property list<QtObject> parts: [
        Connections {
            target: root.view
            enabled: root.enabled && (root.step > 0 || root.rows !== null)

            function onMovementStarted() {
                root.flicked = false
            }
            function onFlickStarted() {
                root.flicked = true
            }
            function onMovementEnded() {
                root.settle(root.flicked)
            }
            // The wheel, the scroll bar and code move the view without a movement; it comes to rest a moment after.
            function onContentYChanged() {
                if (!settler.running)
                    root.from = root.at
                root.at = root.view.contentY
                if (root.view.moving || root.gliding)
                    return
                // The latest move decides: the wheel says so just after its own.
                const bar = root.view.T.ScrollBar.vertical
                root.byPlayer = bar !== null && bar.pressed
                settler.restart()
            }
        },
        Connections {
            target: ScrollFeel
            enabled: root.enabled && (root.step > 0 || root.rows !== null)

            // Also where the view stood at its end already, so that the turn is not taken for a later move.
            function onTurned(turned) {
                if (turned !== root.view || root.view.moving)
                    return
                root.byPlayer = true
                settler.restart()
            }
        },
        // A moment later: the list lays its rows out anew as its foot changes.
        Timer {
            id: footing
            interval: 0
            onTriggered: if (root.enabled && root.rows && root.endRoom >= 0) root.view.bottomMargin = root.endRoom
        },
        Timer {
            id: settler
            interval: 150
            onTriggered: {
                const shown = !root.byPlayer
                root.byPlayer = false
                // A finger that took the view after the move brings it to rest when it lets go.
                if (!root.view.moving)
                    root.settle(true, shown, !shown)
            }
        }
    ]
}
