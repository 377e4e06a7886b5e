import QtQuick
import Tessaryne

// Brings a scroll view of prose to rest with a whole line at its top, after a flick, a drag or the wheel, and says
// how far down from there its lines are whole (`shown`), so that a room that shows the view only that far shows no
// line cut.
//
// The lines are those of every text under `body`, where the text laid them out, so that a heading in larger letters
// is a taller line than the body under it; anything else that shows (a picture, a button, a bar, a card and all it
// holds) is one line of its own height, and lines that stand side by side count as one. The view's foot gives it the
// room to bring its last lines up to the top.
//
// It is no item, so that it takes no place in a layout.
SpanSettle {
    id: root

    required property Item body
    property bool enabled: true

    active: enabled
    spans: enabled && body ? merged(gather()) : []

    // The tops and feet of the lines, in the view's content.
    function gather() {
        const content = view.contentItem
        const found = []
        const walk = item => {
            // Read so that a move of what holds the lines gathers them again.
            for (let up = item; up && up !== content; up = up.parent)
                void up.y
            const children = item.children
            for (let i = 0; i < children.length; ++i) {
                const child = children[i]
                void child.y
                // A mouse area draws nothing.
                if (!child.visible || child.height <= 0 || child.opacity === 0 || child.acceptedButtons !== undefined)
                    continue
                const text = child.lineCount !== undefined && child.contentHeight !== undefined
                if (text && child.text === "")
                    continue
                const top = child.mapToItem(content, 0, 0).y
                if (text) {
                    // Read so that a text laid out anew gathers them again.
                    void child.lineCount, void child.contentHeight, void child.width
                    const lines = TextLines.of(child)
                    for (const line of lines)
                        found.push([top + line[0], top + line[1]])
                    if (lines.length === 0)
                        found.push([top, top + child.height])
                } else if (child.children.length > 0 && child.checkable === undefined && child.radius === undefined) {
                    walk(child)
                } else {
                    found.push([top, top + child.height])
                }
            }
        }
        walk(body)
        return found
    }

    // The room the view's foot needs for the first line from whose top the rest fits to come to the top.
    readonly property real endRoom: {
        if (!enabled || spans.length === 0 || spans[spans.length - 1][1] <= view.height + 0.5)
            return 0
        return roomUnder(spans)
    }

    onEndRoomChanged: footing.restart()

    // The nearest line's top that the view can reach.
    function settle() {
        if (enabled)
            glide(nearestTop())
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
                if (!root.view.moving && !root.gliding)
                    settler.restart()
            }
        },
        // A moment later, once the texts are laid out at the new width.
        Timer {
            id: footing
            interval: 0
            onTriggered: if (root.enabled) root.view.bottomMargin = root.endRoom
        },
        Timer { id: settler; interval: 150; onTriggered: root.settle() }
    ]
}
