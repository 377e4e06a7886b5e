import QtQuick

// The face of a grid's cell, whose parts are placed from its top as for the cell's natural height. In a cell that
// grew to fill its room, the face stands down so that what it shows, the parts in sight, has as much room above it
// as below.
Item {
    id: root

    // The height that the parts are placed for; the cell's own where not set.
    property real naturalHeight: 0
    default property alias content: face.data
    readonly property alias face: face

    // The top of the highest part in sight and the foot of the lowest.
    readonly property var extent: {
        let top = Infinity, foot = -Infinity
        for (let i = 0; i < face.children.length; ++i) {
            const part = face.children[i]
            if (!part.visible || part.height <= 0)
                continue
            top = Math.min(top, part.y)
            foot = Math.max(foot, part.y + part.height)
        }
        return top <= foot ? [top, foot] : [0, 0]
    }
    readonly property real lift: Math.max(0, Math.floor((height - extent[0] - extent[1]) / 2))

    Item {
        id: face

        y: root.lift
        width: root.width
        height: root.naturalHeight > 0 ? Math.min(root.naturalHeight, root.height) : root.height
    }
}
