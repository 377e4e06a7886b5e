import QtQuick
import Tessaryne

// A ring over the control that draws the spotlight's target, wherever its layout has put it. It takes no clicks.
Item {
    id: root

    required property SpotlightState widget
    // The control found for the target, while it is on view.
    property Item found
    // What the ring takes of the window, for whatever must keep clear of it; empty while there is none.
    readonly property rect area: visible ? Qt.rect(ring.x - 11, ring.y - 11, ring.width + 22, ring.height + 22)
                                         : Qt.rect(0, 0, 0, 0)

    anchors.fill: parent
    visible: widget.shown && found !== null

    function drawsTarget(item) {
        return item.visible && item.widget !== undefined && item.widget === root.widget.target
    }
    function search(item) {
        if (!item.visible || item.opacity === 0)
            return null
        if (item !== root && drawsTarget(item))
            return item
        const children = item.children
        for (let i = children.length - 1; i >= 0; --i) {
            const hit = search(children[i])
            if (hit)
                return hit
        }
        return null
    }
    // Where the ring last scrolled each column that holds its control, or null once the player has scrolled it.
    property var scrolled: new Map()
    // Scrolls each column that holds the control, as a phone's screens do, until the control stands in its sight:
    // a ring on a control scrolled out of view would point at whatever covers its place. A column that the player
    // has scrolled since is left where the player put it.
    function reveal(item) {
        for (let up = item.parent; up && up !== root.parent; up = up.parent) {
            if (up.contentY === undefined || up.contentItem === undefined || !up.interactive)
                continue
            const last = scrolled.get(up)
            if (last === null || (last !== undefined && Math.abs(up.contentY - last) > 1)) {
                scrolled.set(up, null)
                continue
            }
            const top = item.mapToItem(up.contentItem, 0, 0).y
            const bottom = top + item.height
            const room = up.height - up.topMargin - up.bottomMargin
            const least = -up.topMargin, most = Math.max(least, up.contentHeight + up.bottomMargin - up.height)
            if (top < up.contentY)
                up.contentY = Math.max(least, top - Theme.gap)
            else if (bottom > up.contentY + room)
                up.contentY = Math.min(most, Math.min(top - Theme.gap, bottom - room + Theme.gap))
            scrolled.set(up, up.contentY)
        }
    }
    function follow() {
        if (!widget.shown || !widget.target) {
            found = null
            return
        }
        if (!found || !found.visible || !drawsTarget(found)) {
            found = search(Window.window ? Window.window.contentItem : root.parent)
            scrolled = new Map()
        }
        if (!found)
            return
        reveal(found)
        // A rounded frame around the control, drawn inside the window even for a control at its edge.
        const place = found.mapToItem(root, 0, 0)
        const edge = 11
        const left = Math.max(edge, place.x - Theme.gap), top = Math.max(edge, place.y - Theme.gap)
        const right = Math.min(root.width - edge, place.x + found.width + Theme.gap)
        const bottom = Math.min(root.height - edge, place.y + found.height + Theme.gap)
        ring.x = left
        ring.y = top
        ring.width = Math.max(0, right - left)
        ring.height = Math.max(0, bottom - top)
    }

    Connections {
        target: root.Window.window
        function onAfterAnimating() { root.follow() }
    }
    Connections {
        target: root.widget
        function onChanged() { root.follow() }
    }
    // Frames that are drawn without animating still move the ring after its control.
    Timer {
        interval: 40
        repeat: true
        running: root.widget.shown && root.widget.target !== null
        onTriggered: root.follow()
    }
    Rectangle {
        id: ring
        objectName: "ring"

        radius: Theme.radius + 4
        color: "transparent"
        border.color: Theme.accent
        border.width: 5

        Rectangle {
            anchors.centerIn: parent
            width: parent.width + 18
            height: parent.height + 18
            radius: parent.radius + 9
            color: "transparent"
            border.color: Theme.accent
            border.width: 2
            opacity: 0.5
        }
    }
}
