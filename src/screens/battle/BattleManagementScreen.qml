pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Battle Management"
    closeButton: root.screen.close
    maximumWidth: 1760

    component Column: ColumnLayout {
        id: column

        required property var header
        required property var count
        required property var rows
        required property color tone

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        spacing: Theme.gap

        RowLayout {
            Rectangle { Layout.alignment: Qt.AlignTop; implicitWidth: 6; implicitHeight: 34; radius: 3; color: column.tone }
            UiLabel {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                widget: column.header
                font.pixelSize: Theme.large
                wrapMode: Text.Wrap
            }
            UiLabel { Layout.alignment: Qt.AlignTop; widget: column.count; tone: column.tone; font.pixelSize: Theme.title }
        }
        // Each column shows only whole rows.
        WholeRows {
            id: place

            // On a phone the columns take what the toggles leave, so that the screen itself does not scroll.
            Layout.minimumHeight: 0
            view: list

            UiList {
                id: list

                width: place.width
                height: place.height
                widget: column.rows

                delegate: Card {
                    id: entry

                    required property var row

                    width: ListView.view.width - 16

                    RowLayout {
                        UiLabel { Layout.fillWidth: true; widget: entry.row.enemyNameText; font.pixelSize: Theme.large; elide: Text.ElideRight }
                        UiButton { widget: entry.row.view; glyph: "eye"; text: "View" }
                    }
                    UiLabel { Layout.fillWidth: true; widget: entry.row.fleetNameText; elide: Text.ElideRight }
                    RowLayout {
                        spacing: Theme.pad
                        UiLabel { widget: entry.row.cpText; tone: Theme.good }
                        UiLabel { widget: entry.row.enemyCPText; tone: Theme.bad }
                        Item { Layout.fillWidth: true }
                        UiLabel { widget: entry.row.timeTillAttackTicker; tone: Theme.accent }
                    }
                    RowLayout {
                        Icon { sprite: "Icons/Ui/star"; size: 22; tint: Theme.muted }
                        UiLabel { Layout.fillWidth: true; widget: entry.row.starNameText; tone: Theme.muted; elide: Text.ElideRight }
                        Icon { sprite: "Icons/Ui/planet"; size: 22; tint: Theme.muted }
                        UiLabel { Layout.fillWidth: true; widget: entry.row.planetNameText; tone: Theme.muted; elide: Text.ElideRight }
                    }
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.pad

        Column {
            header: root.screen.activeBattlesText
            count: root.screen.activeBattlesCountText
            rows: root.screen.battleEntryActiveParent
            tone: "#4a9f55"
        }
        Column {
            header: root.screen.incomingBattlesText
            count: root.screen.incomingBattlesCountText
            rows: root.screen.battleEntryIncomingParent
            tone: Theme.bad
        }
        Column {
            header: root.screen.incomingAllyBattlesText
            count: root.screen.incomingAllyBattlesCountText
            rows: root.screen.battleEntryAllyIncomingParent
            tone: "#ff8400"
        }
    }
    Rule {}
    Flow {
        Layout.fillWidth: true
        spacing: Theme.pad

        UiToggle { widget: root.screen.viewDefenseBattlesToggle; text: "Watch defence battles" }
        UiToggle { widget: root.screen.displayNPCAttacksToggle; text: "Show attacks by computer fleets" }
        UiToggle { widget: root.screen.displayAllyNPCAttacksToggle; text: "Show such attacks on allies" }
        UiButton { widget: root.screen.observe; glyph: "eye"; text: "Observe this planet's battle" }
    }
}
