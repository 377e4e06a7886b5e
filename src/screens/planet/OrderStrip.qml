import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaryne

// The planet's orders. On a phone, whose canvas is short, they stand in one row that scrolls sideways, so that the
// figures above keep room for several lines; it shows only the orders wholly in sight and comes to rest with an
// order's left edge at its left, so that none stands cut at the panel's edge. On a desktop they wrap into rows.
Flickable {
    id: root

    default property alias orders: flow.data
    // The height of an order, which is the row's on a phone.
    property real orderHeight
    readonly property bool scrolls: Theme.phone && flow.width > width + 0.5

    // The orders on view, each as its left and right edge in the row, from left to right.
    readonly property var spans: {
        void flow.width
        const found = []
        const orders = flow.children
        for (let i = 0; i < orders.length; ++i)
            if (orders[i].visible && orders[i].width > 0)
                found.push([orders[i].x, orders[i].x + orders[i].width])
        return found.sort((a, b) => a[0] - b[0])
    }
    // The first left edge from which the orders to the end all fit: the row's end gives it the room to come there.
    readonly property real lastStop: {
        for (const span of spans)
            if (flow.width - span[0] <= width + 0.5)
                return span[0]
        return 0
    }
    // The orders wholly in sight, from the left edge of the first to the right edge of the last.
    readonly property real wholeLeft: {
        for (const span of spans)
            if (span[0] >= contentX - 0.5)
                return span[0]
        return contentX
    }
    readonly property real wholeRight: {
        let right = wholeLeft
        for (const span of spans)
            if (span[0] >= contentX - 0.5 && span[1] <= contentX + width + 0.5)
                right = span[1]
        return right
    }

    // Glides to the nearest order's left edge that the row can reach.
    function settle() {
        let best = 0
        for (const span of spans)
            if (span[0] <= lastStop + 0.5 && Math.abs(span[0] - contentX) < Math.abs(best - contentX))
                best = span[0]
        if (Math.abs(best - contentX) > 0.5) {
            snap.to = best
            snap.restart()
        }
    }

    Layout.fillWidth: true
    Layout.preferredHeight: flow.height + (scrolls ? 14 : 0)
    implicitHeight: flow.height
    contentWidth: flow.width
    contentHeight: height
    rightMargin: scrolls ? Math.max(0, lastStop + width - flow.width) : 0
    interactive: scrolls
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.horizontal: ScrollThumb { visible: root.scrolls }
    onMovementEnded: if (scrolls) settle()

    flickableData: [
        // Stands still over the moving row and shows only its whole orders.
        Item {
            x: root.scrolls ? root.wholeLeft : 0
            width: root.scrolls ? root.wholeRight - root.wholeLeft : root.width
            height: flow.height
            clip: root.scrolls

            Flow {
                id: flow
                x: -parent.x
                width: Theme.phone ? implicitWidth : root.width
                height: Theme.phone ? root.orderHeight : implicitHeight
                flow: Theme.phone ? Flow.TopToBottom : Flow.LeftToRight
                spacing: Theme.tight
            }
        },
        ScrollHandling { view: root; enabled: root.scrolls && ScrollFeel.sensitivity > 0 },
        Connections {
            target: ScrollFeel
            enabled: root.scrolls

            function onTurned(turned) {
                if (turned === root && !root.moving)
                    settler.restart()
            }
        },
        // A moment after the wheel's last notch.
        Timer { id: settler; interval: 150; onTriggered: if (!root.moving) root.settle() },
        NumberAnimation { id: snap; target: root; property: "contentX"; duration: 120; easing.type: Easing.OutCubic }
    ]
}
