import QtQuick
import QtQuick.Layouts
import Tessaryne

// Draws a LeaderEntry: the portrait and figures on the left, the two traits in the middle, the orders on the right.
Card {
    id: root

    required property var leader
    // A recruit's cost takes the name's column wider on a phone, and the traits give it the room.
    readonly property bool costly: Theme.phone && leader.leaderRecruitCostText.text !== ""
    readonly property int traitWidth: costly ? 280 : 290

    widget: leader.self

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        // A leader without a portrait, such as one just gained, gets no empty frame either.
        Rectangle {
            Layout.alignment: Qt.AlignTop
            visible: root.leader.portrait.shown
            implicitWidth: 120
            implicitHeight: 120
            radius: Theme.radius
            color: Theme.well

            UiImage { anchors.fill: parent; widget: root.leader.portrait; size: 120 }
        }
        // The row keeps within its card: on a narrow window the traits wrap tighter before the name and the recruit cost are cut.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 210
            // On a phone, whose letters are larger, a recruit cost keeps its figure and "CR" on one line.
            Layout.preferredWidth: root.costly ? 330 : 300
            Layout.maximumWidth: root.costly ? 330 : 300
            Layout.alignment: Qt.AlignTop
            spacing: 4

            UiLabel { Layout.fillWidth: true; widget: root.leader.nameText; elide: Text.ElideRight; font.pixelSize: Theme.large; font.weight: Font.DemiBold }
            UiLabel { Layout.fillWidth: true; widget: root.leader.commandingText; elide: Text.ElideRight; tone: Theme.muted }
            UiLabel { Layout.fillWidth: true; widget: root.leader.leaderRecruitCostText; wrapMode: Text.Wrap; tone: Theme.accent }
            RowLayout {
                visible: root.leader.levelText.text !== ""

                Caption { text: "Level" }
                UiLabel { widget: root.leader.levelText; tone: Theme.accent }
                Caption { Layout.leftMargin: Theme.gap; text: "Unspent points" }
                UiLabel { widget: root.leader.unspentText; tone: Theme.accent }
            }
            RowLayout {
                visible: root.leader.leaderEXPText.text !== ""

                UiBar { Layout.fillWidth: true; widget: root.leader.leaderEXPFillBar; tone: Theme.info }
                // As wide as the widest figure, so that every leader's bar ends in the same column.
                UiLabel {
                    id: expText
                    Layout.preferredWidth: Math.ceil(widestExp.advanceWidth)
                    widget: root.leader.leaderEXPText
                    font.pixelSize: Theme.small
                    horizontalAlignment: Text.AlignRight

                    TextMetrics { id: widestExp; font: expText.font; text: "100.00%" }
                }
            }
        }
        UiLabel { Layout.fillWidth: true; Layout.minimumWidth: 120; Layout.preferredWidth: root.traitWidth; Layout.maximumWidth: root.traitWidth; Layout.alignment: Qt.AlignTop; widget: root.leader.fleetComTraitText; wrapMode: Text.Wrap; font.pixelSize: Theme.small }
        UiLabel { Layout.fillWidth: true; Layout.minimumWidth: 120; Layout.preferredWidth: root.traitWidth; Layout.maximumWidth: root.traitWidth; Layout.alignment: Qt.AlignTop; widget: root.leader.planetaryGovernorTraitText; wrapMode: Text.Wrap; font.pixelSize: Theme.small }
        Item { Layout.fillWidth: true }
        GridLayout {
            Layout.alignment: Qt.AlignTop
            // On a phone the two long hiring buttons stand one above the other, leaving the traits room to show whole;
            // and Dismiss stands a finger's miss away from the other orders.
            columns: Theme.phone && (root.leader.hireCommander.shown || root.leader.hireRep.shown) ? 1 : 2
            columnSpacing: Theme.phone && root.leader.fire.shown ? Theme.slip : Theme.tight
            rowSpacing: Theme.phone && root.leader.fire.shown ? Theme.slip : Theme.tight

            UiButton { Layout.fillWidth: Theme.phone; widget: root.leader.hireCommander; text: "Hire as Commander"; primary: true }
            UiButton { Layout.fillWidth: Theme.phone; widget: root.leader.hireRep; text: "Hire as Representative"; primary: true }
            UiButton { Layout.minimumWidth: 180; widget: root.leader.spendPoints; glyph: "star"; text: "Perks" }
            UiButton { Layout.minimumWidth: 180; widget: root.leader.assign; glyph: "flag"; text: "Assign"; primary: true }
            UiButton { Layout.minimumWidth: 180; widget: root.leader.unassign; glyph: "minus"; text: "Unassign" }
            UiButton { Layout.minimumWidth: 180; widget: root.leader.fire; glyph: "trash"; text: "Dismiss"; danger: true }
        }
    }
}
