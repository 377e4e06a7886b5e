import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    // A side's role and name; on a phone they share a line.
    component SideName: GridLayout {
        id: name

        required property LabelState nameText
        required property string role
        required property color tone

        Layout.fillWidth: true
        columns: Theme.phone ? 2 : 1
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        Caption { text: name.role; color: name.tone; font.pixelSize: Theme.small }
        UiLabel { Layout.fillWidth: true; widget: name.nameText; font.pixelSize: Theme.large; elide: Text.ElideRight }
    }

    // The room that the two sides' cards take on a phone, where the planet, the share of the power and Fight stand
    // in one row under them, so that the dialog itself does not scroll.
    readonly property real sidesRoom: contentRoom - Math.max(planet.height, power.height, fight.height) - (Theme.pad - Theme.tight)

    title: "Fleet Encountered"
    closeButton: root.screen.close
    panelWidth: 1380

    // On a desktop all stands in one column; on a phone the sides take the top, and the rest one row under them.
    GridLayout {
        columns: Theme.phone ? 3 : 1
        columnSpacing: Theme.pad
        rowSpacing: Theme.pad - Theme.tight

        UiLabel {
            id: planet

            Layout.row: Theme.phone ? 1 : 0
            Layout.column: 0
            Layout.alignment: Qt.AlignHCenter
            widget: root.screen.planetText
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.large
        }
        RowLayout {
            Layout.row: Theme.phone ? 0 : 1
            Layout.column: 0
            Layout.columnSpan: Theme.phone ? 3 : 1
            Layout.preferredHeight: Theme.phone ? Math.min(implicitHeight, root.sidesRoom) : -1
            spacing: Theme.pad

            Card {
                Layout.fillWidth: true
                Layout.fillHeight: Theme.phone
                Layout.alignment: Qt.AlignTop

                SideName { role: "Attacker"; tone: Theme.bad; nameText: root.screen.attackerNameText }
                RowLayout {
                    Caption { text: "Combat Power"; color: Theme.muted }
                    UiLabel { widget: root.screen.attackerCombatPowerText; tone: Theme.accent }
                }
                Rule {}
                SideShips { ships: root.screen.attackerFleetSlotsText }
            }
            Card {
                Layout.fillWidth: true
                Layout.fillHeight: Theme.phone
                Layout.alignment: Qt.AlignTop

                SideName { role: "Defender"; tone: Theme.good; nameText: root.screen.defenderNameText }
                RowLayout {
                    Caption { text: "Combat Power"; color: Theme.muted }
                    UiLabel { widget: root.screen.defenderCombatPowerText; tone: Theme.accent }
                    Item { Layout.fillWidth: true }
                    UiLabel { widget: root.screen.orbitalDefensePowerText; tone: Theme.muted }
                }
                Rule {}
                SideShips { ships: root.screen.defenderFleetSlotsText }
            }
        }
        ColumnLayout {
            id: power

            Layout.row: Theme.phone ? 1 : 2
            Layout.column: Theme.phone ? 1 : 0
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: true
            spacing: 2

            RowLayout {
                Caption { text: "Attacker's share of the power"; color: Theme.muted; font.pixelSize: Theme.small }
            }
            UiBar { Layout.fillWidth: true; widget: root.screen.powerFillBar; tone: Theme.bad; implicitHeight: 18; color: Theme.good }
        }
        UiButton {
            id: fight

            Layout.row: Theme.phone ? 1 : 3
            Layout.column: Theme.phone ? 2 : 0
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 320
            widget: root.screen.fight
            glyph: "target"
            text: "Fight"
            danger: true
        }
    }
}
