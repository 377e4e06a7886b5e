pragma ComponentBehavior: Bound
import QtQuick
import Tessaryne

// A module of the production list or an emblem.
Rectangle {
    id: entry

    required property var row
    // The height that the card's face is laid out for.
    property real naturalHeight: 0

    radius: Theme.radius
    color: Theme.card

    // The text runs up to the build button, or to the edge where there is none.
    readonly property real textEnd: build.visible ? build.x - Theme.tight : width - 12

    CellFace {
        id: cell

        anchors.fill: parent
        naturalHeight: entry.naturalHeight

        UiImage { x: 12; y: 10; size: 96; widget: entry.row.icon }
        UiLabel { x: 122; y: 10; width: entry.textEnd - x; widget: entry.row.name; font.pixelSize: Theme.large - 2; font.weight: Font.DemiBold }
        // The description takes the room down to the upkeep line.
        UiLabel {
            x: 122
            y: 44
            width: entry.textEnd - x
            height: upkeep.y - y - 2
            widget: entry.row.desc
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            tone: Theme.muted
            font.pixelSize: Theme.small
        }
        // Above the price, or at the foot of a card that has none.
        UiLabel {
            id: upkeep
            x: 122
            y: (costs.visible ? costs.y - 6 : cell.face.height - 10) - height
            widget: entry.row.upkeep
            font.pixelSize: Theme.small
        }
        UiButton { id: build; x: parent.width - width - 12; y: 12; widget: entry.row.build; text: "Build"; primary: true }
        UiCostList { id: costs; x: 12; y: 152; width: parent.width - 24; columns: 2; widget: entry.row.costs }
    }
}
