pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

// A hull of the production list.
Rectangle {
    id: entry

    required property var row
    // The height that the card's face is laid out for.
    property real naturalHeight: 0

    radius: Theme.radius
    color: Theme.card

    CellFace {
        anchors.fill: parent
        naturalHeight: entry.naturalHeight

        UiImage { x: 10; y: 8; size: 150; widget: entry.row.icon }
        UiLabel {
            x: 170
            y: 10
            width: view.x - x - Theme.tight
            widget: entry.row.shipType
            font.pixelSize: Theme.large - 2
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        GridLayout {
            x: 170
            y: 46
            width: view.x - x - Theme.tight
            columns: 2
            rowSpacing: 0
            columnSpacing: Theme.gap

            UiLabel { widget: entry.row.combatPower; font.pixelSize: Theme.small }
            UiLabel { widget: entry.row.upkeep; font.pixelSize: Theme.small }
            UiLabel { widget: entry.row.weaponSlots; font.pixelSize: Theme.small }
            UiLabel { widget: entry.row.supportSlots; font.pixelSize: Theme.small }
            UiLabel { widget: entry.row.shield; font.pixelSize: Theme.small }
            UiLabel { widget: entry.row.armor; font.pixelSize: Theme.small }
            UiLabel { widget: entry.row.hull; font.pixelSize: Theme.small }
            UiLabel { widget: entry.row.defense; font.pixelSize: Theme.small }
        }
        UiButton { id: view; x: build.x - width - Theme.tight; y: 12; widget: entry.row.view; glyph: "eye"; text: "View" }
        UiButton { id: build; x: parent.width - width - 12; y: 12; widget: entry.row.build; text: "Build"; primary: true }
        UiCostList { x: 12; y: 166; width: parent.width - 24; columns: 3; evenColumns: false; widget: entry.row.costs }
    }
    Card {
        anchors.fill: parent
        widget: entry.row.lock
        color: "#d0080c16"

        Item { Layout.fillHeight: true }
        Icon { Layout.alignment: Qt.AlignHCenter; sprite: "Icons/Ui/padlock"; size: 48 }
        UiLabel { Layout.alignment: Qt.AlignHCenter; widget: entry.row.lockText; tone: Theme.muted }
        Item { Layout.fillHeight: true }
    }
    Card {
        anchors.fill: parent
        widget: entry.row.campaignLock
        color: "#d0080c16"

        Item { Layout.fillHeight: true }
        Icon { Layout.alignment: Qt.AlignHCenter; sprite: "Icons/Ui/padlock"; size: 48 }
        Caption { Layout.alignment: Qt.AlignHCenter; text: "Unlocked by the campaign"; color: Theme.muted }
        Item { Layout.fillHeight: true }
    }
}
