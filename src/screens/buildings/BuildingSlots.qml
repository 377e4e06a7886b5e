pragma ComponentBehavior: Bound
import QtQuick
import Tessaryne

// The camera keeps the planet in the middle. The ground slots lie over it, the orbital ones above, the defences below.
// A phone's canvas is too short for the ring: there the slots stand in a grid of four columns and six rows between
// the planet screen's panels, the orbital ones on the top row and in the corners beside the ground's first row, the
// defences in those beside its last row and on the bottom row.
ScreenLayout {
    id: root

    readonly property int orbit: 390
    readonly property PhoneSlotGrid grid: PhoneSlotGrid {}

    function place(slot) {
        const ground = [[1, 0], [2, 0], [0, 1], [1, 1], [2, 1], [3, 1], [0, 2], [1, 2], [2, 2], [3, 2], [1, 3], [2, 3]]
        if (Theme.phone) {
            const around = [[0, 0], [1, 0], [2, 0], [3, 0], [0, 1], [3, 1], [0, 4], [3, 4], [1, 5], [2, 5]]
            const cell = slot < 12 ? [ground[slot][0], ground[slot][1] + 1] : around[slot - 12]
            // From the middle of the room below the top bar, as the ring's places are from the middle of the window.
            return Qt.point((cell[0] - 1.5) * grid.cell.width, Theme.topBar / 2 + (cell[1] - 2.5) * grid.cell.height)
        }
        if (slot < 12)
            return Qt.point((ground[slot][0] - 1.5) * 134, (ground[slot][1] - 1.5) * 134)
        const across = (slot - (slot < 18 ? 14.5 : 19.5)) * 123
        return Qt.point(across, Math.sqrt(orbit * orbit - across * across) * (slot < 18 ? -1 : 1))
    }

    Rectangle {
        visible: !Theme.phone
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

            magnifier: root.grid.magnifier
            width: Theme.phone ? root.grid.tile.width : 118
            height: Theme.phone ? root.grid.tile.height : 118
            x: (root.width - width) / 2 + root.place(index).x
            y: (root.height - height) / 2 + root.place(index).y
            rim: index < 12 ? Theme.border : index < 18 ? Theme.info : Theme.bad
        }
    }
}
