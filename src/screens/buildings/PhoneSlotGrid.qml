import QtQuick
import Tessaryne

// The sizes of the slots' grid on a phone, which the planet screen's panels leave room for: four columns of tiles
// wide enough for the magnifier and the skip button to take a finger each beside the building's picture.
QtObject {
    readonly property int magnifier: Math.max(46, Theme.finger)
    readonly property size tile: Qt.size(2 * magnifier + 10, magnifier + 25)
    // A tile and the room beside and under it.
    readonly property size cell: Qt.size(tile.width + Theme.tight, tile.height + 4)
    readonly property real width: 4 * cell.width
}
