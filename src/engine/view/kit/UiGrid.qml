import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaryne

// A scrolling grid. Its delegate takes `required property var row`.
GridView {
    id: root

    required property ListState widget
    property string emptyText
    // Cells are stretched from this width to fill each line.
    property real minimumCellWidth: 200

    // Where set, the height that a cell asks for in a room that shows whole rows: the cells grow, or shrink as far
    // as `leastCellHeight`, so that whole rows fill the grid's height and no band stands empty under them. A cell
    // grows by half at most, unless it stands alone in its room.
    property real naturalCellHeight: 0
    property real leastCellHeight: naturalCellHeight
    // The room under a cell's card, which the last row on view does without.
    property real cellGap: 0
    // A cell's card at the natural height, less the room under it: what a card's `CellFace` is laid out for.
    readonly property real naturalCardHeight: Math.max(0, naturalCellHeight - cellGap)

    // Room for the scroll thumb is kept only when the cells overflow, so that a grid that fits ends level with
    // what stands above it.
    readonly property real thumbRoom: {
        const lines = Math.ceil(count / Math.max(1, Math.floor(width / minimumCellWidth)))
        return lines * cellHeight - cellGap > height + 0.5 ? 16 : 0
    }

    // The cell's height for whole rows in that room: the number of rows whose cells stray least from the natural
    // height, within the bounds.
    function filledCellHeight(room) {
        const natural = naturalCellHeight, across = room + cellGap
        let best = natural, stray = Infinity
        for (let rows = Math.max(1, Math.floor(across / natural)); rows <= Math.floor(across / leastCellHeight); ++rows) {
            const cell = Math.floor(across / rows)
            const off = Math.abs(cell - natural)
            if ((cell <= natural * 1.5 || rows === 1) && off < stray) {
                best = cell
                stray = off
            }
        }
        return best
    }

    cellHeight: naturalCellHeight > 0 && height > 0 ? filledCellHeight(height) : 100
    // The whole rows that fit may reach past the foot by part of the room under their cards: the view neither
    // scrolls nor shows a scroll bar for that.
    bottomMargin: -Math.max(0, Math.floor((height + cellGap) / cellHeight) * cellHeight - height)
    cellWidth: Math.floor((width - thumbRoom) / Math.max(1, Math.floor((width - thumbRoom) / minimumCellWidth)))
    Layout.fillWidth: true
    Layout.fillHeight: true
    visible: widget.shown
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // Cells are made only when they come into sight, for the reason given in UiList.
    cacheBuffer: 0
    // No current cell, for the reason given in UiList.
    currentIndex: -1
    model: widget.model
    T.ScrollBar.vertical: ScrollThumb {}

    ScrollHandling { view: root }

    EmptyNote {
        parent: root
        visible: root.count === 0
        text: root.emptyText
    }
    Connections {
        target: root.widget
        function onScrollRequested(toEnd) {
            scroller.toEnd = toEnd
            scroller.start()
        }
    }
    // Rows added in the same frame are in place by the time this fires.
    Timer {
        id: scroller

        property bool toEnd

        interval: 0
        onTriggered: toEnd ? root.positionViewAtEnd() : root.positionViewAtBeginning()
    }
}
