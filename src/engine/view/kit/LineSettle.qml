import QtQuick

// Brings a scroll view of prose to rest with a whole line at its top, after a flick, a drag or the wheel, and says
// how far down from there its lines are whole (`shown`), so that a room that shows the view only that far shows no
// line cut.
//
// The lines are those of every text under `body`, spread evenly over the text's height; anything else that shows
// (a picture, a button, a bar, a card and all it holds) is one line of its own height, and lines that stand side by
// side count as one. The
// view's foot gives it the room to bring its last lines up to the top.
//
// It is no item, so that it takes no place in a layout.
QtObject {
    id: root

    required property Flickable view
    required property Item body
    property bool enabled: true

    // The tops and feet of the lines, in the view's content, top first.
    function spans() {
        const content = view.contentItem
        const found = []
        const gather = item => {
            const children = item.children
            for (let i = 0; i < children.length; ++i) {
                const child = children[i]
                // A mouse area draws nothing.
                if (!child.visible || child.height <= 0 || child.opacity === 0 || child.acceptedButtons !== undefined)
                    continue
                const text = child.lineCount !== undefined && child.contentHeight !== undefined
                if (text && child.text === "")
                    continue
                const top = child.mapToItem(content, 0, 0).y
                if (text) {
                    const lines = Math.max(1, child.lineCount)
                    const tall = Math.min(child.height, child.contentHeight)
                    const first = top + (child.verticalAlignment === Text.AlignBottom ? child.height - tall
                                         : child.verticalAlignment === Text.AlignVCenter ? (child.height - tall) / 2 : 0)
                    for (let line = 0; line < lines; ++line)
                        found.push([first + line * tall / lines, first + (line + 1) * tall / lines])
                } else if (child.children.length > 0 && child.checkable === undefined && child.radius === undefined) {
                    gather(child)
                } else {
                    found.push([top, top + child.height])
                }
            }
        }
        if (body)
            gather(body)
        found.sort((a, b) => a[0] - b[0])
        const merged = []
        for (const span of found) {
            const last = merged[merged.length - 1]
            if (last && span[0] < last[1] - 0.5)
                last[1] = Math.max(last[1], span[1])
            else
                merged.push(span)
        }
        return merged
    }

    // The height from the view's top to the foot of the last line wholly in it; the view's height where none ends
    // in it.
    readonly property real shown: {
        if (!enabled)
            return view.height
        const top = view.contentY, bottom = view.contentY + view.height
        let foot = -1
        for (const span of spans())
            if (span[1] > top + 0.5 && span[1] <= bottom + 0.5)
                foot = Math.max(foot, span[1])
        return foot < 0 ? view.height : Math.min(view.height, foot - top)
    }

    // The room the view's foot needs for the first line from whose top the rest fits to come to the top.
    readonly property real endRoom: {
        if (!enabled)
            return 0
        const all = spans()
        if (all.length === 0)
            return 0
        const end = all[all.length - 1][1]
        if (end <= view.height + 0.5)
            return 0
        for (const span of all)
            if (end - span[0] <= view.height + 0.5)
                return Math.max(0, view.height - (end - span[0]))
        return 0
    }

    onEndRoomChanged: footing.restart()

    // The nearest line's top that the view can reach.
    function settle() {
        if (!enabled)
            return
        const last = view.originY + Math.max(0, view.contentHeight + view.bottomMargin - view.height)
        const offset = view.contentY
        let best = view.originY
        for (const span of spans())
            if (span[0] <= last + 0.5 && Math.abs(span[0] - offset) < Math.abs(best - offset))
                best = span[0]
        const to = Math.min(best, last)
        if (Math.abs(to - view.contentY) > 0.5) {
            snap.to = to
            snap.restart()
        }
    }

    property list<QtObject> parts: [
        Connections {
            target: root.view
            enabled: root.enabled

            function onMovementEnded() {
                root.settle()
            }
            // A wheel moves the view without a flick; it comes to rest a moment after.
            function onContentYChanged() {
                if (!root.view.moving && !snap.running)
                    settler.restart()
            }
        },
        // A moment later, once the texts are laid out at the new width.
        Timer {
            id: footing
            interval: 0
            onTriggered: if (root.enabled) root.view.bottomMargin = root.endRoom
        },
        NumberAnimation { id: snap; target: root.view; property: "contentY"; duration: 120; easing.type: Easing.OutCubic },
        Timer { id: settler; interval: 150; onTriggered: root.settle() }
    ]
}
