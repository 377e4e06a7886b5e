import QtQuick
import Tessaryne

// A ring over the control that draws the spotlight's target, wherever its layout has put it. It takes no clicks.
Item {
    id: root

    required property SpotlightState widget
    // The control found for the target, while it is on view.
    property Item found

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
    function follow() {
        if (!widget.shown || !widget.target) {
            found = null
            return
        }
        if (!found || !found.visible || !drawsTarget(found))
            found = search(Window.window ? Window.window.contentItem : root.parent)
        if (!found)
            return
        const place = found.mapToItem(root, 0, 0)
        ring.size = Math.max(found.width, found.height) + 2 * Theme.pad
        ring.x = place.x + found.width / 2 - ring.size / 2
        ring.y = place.y + found.height / 2 - ring.size / 2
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

        property real size: 0

        width: size
        height: size
        radius: size / 2
        color: "transparent"
        border.color: Theme.accent
        border.width: 5

        Rectangle {
            anchors.centerIn: parent
            width: parent.width + 18
            height: width
            radius: width / 2
            color: "transparent"
            border.color: Theme.accent
            border.width: 2
            opacity: 0.5
        }
    }
}
