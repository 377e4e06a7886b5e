pragma ComponentBehavior: Bound
import QtQuick
import Tessaryne

// The camera keeps the planet in the middle. The ground slots lie over it, the orbital ones above, the defences below.
ScreenLayout {
    id: root

    readonly property int orbit: 390

    function place(slot) {
        const ground = [[1, 0], [2, 0], [0, 1], [1, 1], [2, 1], [3, 1], [0, 2], [1, 2], [2, 2], [3, 2], [1, 3], [2, 3]]
        if (slot < 12)
            return Qt.point((ground[slot][0] - 1.5) * 134, (ground[slot][1] - 1.5) * 134)
        const across = (slot - (slot < 18 ? 14.5 : 19.5)) * 123
        return Qt.point(across, Math.sqrt(orbit * orbit - across * across) * (slot < 18 ? -1 : 1))
    }

    Rectangle {
        anchors.centerIn: parent
        width: 2 * root.orbit
        height: width
        radius: root.orbit
        color: "transparent"
        border.color: Theme.border
        border.width: 2
    }
    UiRepeater {
        widget: root.screen.slots

        SlotTile {
            required property int index

            x: (root.width - width) / 2 + root.place(index).x
            y: (root.height - height) / 2 + root.place(index).y
            rim: index < 12 ? Theme.border : index < 18 ? Theme.info : Theme.bad
        }
    }
}
