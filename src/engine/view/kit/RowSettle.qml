import QtQuick

// Brings a scroll view whose rows stand `step` apart (a row and the room under it) to rest on a row's edge after a
// flick, a drag or a turn of the wheel. A view as tall as a whole number of rows then shows no row cut. What stands
// above the rows, `start` high, is seen whole from the top or not at all. It is no item, so that it takes no place
// in a layout.
QtObject {
    id: root

    required property Flickable view
    required property real step
    property real start: 0
    property bool enabled: true

    // How many whole rows a room of that height holds, at least one; `under` is the room under a row, which the
    // last row on view does without.
    function rowsIn(room, under) {
        return Math.max(1, Math.floor((room + under) / step))
    }
    function settle() {
        const range = Math.max(0, view.contentHeight - view.height)
        const offset = view.contentY - view.originY
        const row = Math.max(start, Math.min(range, start + Math.round((offset - start) / step) * step))
        const settled = Math.min(range, offset < row / 2 ? 0 : row)
        if (Math.abs(settled - offset) > 0.5) {
            snap.to = view.originY + settled
            snap.restart()
        }
    }

    property list<QtObject> parts: [
        Connections {
            target: root.view
            enabled: root.enabled && root.step > 0

            function onMovementEnded() {
                root.settle()
            }
            // A wheel moves the view without a flick; it comes to rest a moment after.
            function onContentYChanged() {
                if (!root.view.moving && !snap.running)
                    settler.restart()
            }
        },
        NumberAnimation { id: snap; target: root.view; property: "contentY"; duration: 120; easing.type: Easing.OutCubic },
        Timer { id: settler; interval: 150; onTriggered: root.settle() }
    ]
}
