import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Battle Results"
    titleLabel: root.screen.resultsWonLost
    closeButton: root.screen.close
    panelWidth: 1380

    // A side's card, tinted by its result. On a phone the two cards take the dialog's room and their ships scroll
    // in whole rows within them.
    component Side: Card {
        id: side

        required property var panel
        required property var nameText
        required property var levelText
        required property var expText
        required property var ships
        required property string role

        Layout.fillWidth: true
        Layout.fillHeight: Theme.phone
        Layout.alignment: Qt.AlignTop
        widget: panel
        border.color: Theme.border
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
        SideShips { ships: side.ships; figureTone: Theme.text }
    }

    RowLayout {
        Layout.preferredHeight: Theme.phone ? Math.min(implicitHeight, root.contentRoom) : -1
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
