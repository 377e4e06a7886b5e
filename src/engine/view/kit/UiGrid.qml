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

    // Room for the scroll thumb is kept only when the cells overflow, so that a grid that fits ends level with
    // what stands above it.
    readonly property real thumbRoom: {
        const lines = Math.ceil(count / Math.max(1, Math.floor(width / minimumCellWidth)))
        return lines * cellHeight > height ? 16 : 0
    }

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
