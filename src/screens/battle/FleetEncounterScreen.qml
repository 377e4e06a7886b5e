import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Fleet Encountered"
    closeButton: root.screen.close
    panelWidth: 1380

    UiLabel {
        Layout.alignment: Qt.AlignHCenter
        widget: root.screen.planetText
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.large
    }
    RowLayout {
        spacing: Theme.pad

        Card {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop

            Caption { text: "Attacker"; color: Theme.bad; font.pixelSize: Theme.small }
            UiLabel { Layout.fillWidth: true; widget: root.screen.attackerNameText; font.pixelSize: Theme.large; elide: Text.ElideRight }
            RowLayout {
                Caption { text: "Combat Power"; color: Theme.muted }
                UiLabel { widget: root.screen.attackerCombatPowerText; tone: Theme.accent }
            }
            Rule {}
            UiTextPairs { widget: root.screen.attackerFleetSlotsText }
        }
        Card {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop

            Caption { text: "Defender"; color: Theme.good; font.pixelSize: Theme.small }
            UiLabel { Layout.fillWidth: true; widget: root.screen.defenderNameText; font.pixelSize: Theme.large; elide: Text.ElideRight }
            RowLayout {
                Caption { text: "Combat Power"; color: Theme.muted }
                UiLabel { widget: root.screen.defenderCombatPowerText; tone: Theme.accent }
                Item { Layout.fillWidth: true }
                UiLabel { widget: root.screen.orbitalDefensePowerText; tone: Theme.muted }
            }
            Rule {}
            UiTextPairs { widget: root.screen.defenderFleetSlotsText }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        RowLayout {
            Caption { text: "Attacker's share of the power"; color: Theme.muted; font.pixelSize: Theme.small }
        }
        UiBar { Layout.fillWidth: true; widget: root.screen.powerFillBar; tone: Theme.bad; implicitHeight: 18; color: Theme.good }
    }
    UiButton {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 320
        widget: root.screen.fight
        glyph: "target"
        text: "Fight"
        danger: true
    }
}
