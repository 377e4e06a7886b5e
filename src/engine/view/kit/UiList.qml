import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaryne

// A scrolling list. Its delegate takes `required property var row` and is `rowWidth` wide.
ListView {
    id: root

    required property ListState widget
    property string emptyText
    // Whether the rows leave room for the scroll bar. It follows the content a moment later: rows narrowed for the
    // bar grow taller, and a binding would loop.
    property bool overflowing
    readonly property real rowWidth: width - (overflowing ? 16 : 0)
    // Sent to its end, the list keeps its end in view until the player scrolls: the rows above settle their heights
    // after it was placed, and the end would otherwise slip below the bottom edge.
    property bool followsEnd

    spacing: Theme.tight
    Layout.fillWidth: true
    Layout.fillHeight: true
    // On a phone a screen that scrolls gives its lists their rows' room, not what is left.
    Layout.minimumHeight: Theme.phone ? 3 * Theme.touch : 0
    visible: widget.shown
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // Rows are made only when they come into sight. Rows made ahead in the background are lost track of when the list
    // shrinks under them, and the view then complains as it goes.
    cacheBuffer: 0
    // No current row: the view would keep the first row's item alive wherever the player scrolls, and redraw it
    // each time that row is dropped and its successor takes its place.
    currentIndex: -1
    model: widget.model
    T.ScrollBar.vertical: ScrollThumb {}

    ScrollHandling { view: root }
    // Measured a moment later, since rows whose text wraps change their height with the width that this sets.
    onContentHeightChanged: {
        measuring.restart()
        follow()
    }
    onHeightChanged: {
        measuring.restart()
        follow()
    }
    onOriginYChanged: follow()
    onContentYChanged: if (!scroller.placing && !atYEnd) followsEnd = false

    function follow() {
        if (followsEnd)
            scroller.restart()
    }

    Timer {
        id: measuring
        interval: 0
        onTriggered: root.overflowing = root.contentHeight > root.height
    }

    EmptyNote {
        parent: root
        visible: root.count === 0
        text: root.emptyText
    }
    Connections {
        target: root.widget
        function onScrollRequested(toEnd) {
            root.followsEnd = toEnd
            scroller.toEnd = toEnd
            scroller.start()
        }
    }
    // Rows added in the same frame are in place by the time this fires.
    Timer {
        id: scroller

        property bool toEnd
        property bool placing

        interval: 0
        onTriggered: {
            // The player may have scrolled away since.
            if (toEnd && !root.followsEnd)
                return
            placing = true
            toEnd ? root.positionViewAtEnd() : root.positionViewAtBeginning()
            placing = false
        }
    }
}
