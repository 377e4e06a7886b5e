import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Battle Results"
    titleLabel: root.screen.resultsWonLost
    closeButton: root.screen.close
    panelWidth: 1380

    component Side: Rectangle {
        id: side

        required property var panel
        required property var nameText
        required property var levelText
        required property var expText
        required property var ships
        required property string role

        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        implicitHeight: column.implicitHeight + 2 * Theme.gap
        radius: Theme.radius
        color: panel.tinted ? panel.color : Theme.card
        border.color: Theme.border

        UiColumn {
            id: column
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * Theme.gap
            widget: side.panel
            spacing: Theme.tight

            Caption { text: side.role; color: Theme.muted; font.pixelSize: Theme.small }
            UiLabel { Layout.fillWidth: true; widget: side.nameText; font.pixelSize: Theme.large; elide: Text.ElideRight }
            RowLayout {
                spacing: Theme.pad
                UiLabel { widget: side.levelText; tone: Theme.muted }
                UiLabel { widget: side.expText; tone: Theme.accent }
            }
            Rule {}
            Caption { text: "Hull left"; color: Theme.muted; font.pixelSize: Theme.small }
            UiTextPairs { widget: side.ships; figureTone: Theme.text }
        }
    }

    RowLayout {
        spacing: Theme.pad

        Side {
            panel: root.screen.resultsScreenLeftColorPanel
            nameText: root.screen.resultsAttacker
            levelText: root.screen.resultsAttackerCorpLevel
            expText: root.screen.attackerEXPGained
            ships: root.screen.attackerFleetSlotsText
            role: "Attacker"
        }
        Side {
            panel: root.screen.resultsScreenRightColorPanel
            nameText: root.screen.resultsDefender
            levelText: root.screen.resultsDefenderCorpLevel
            expText: root.screen.defenderEXPGained
            ships: root.screen.defenderFleetSlotsText
            role: "Defender"
        }
    }
}
