import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    component Section: Card {
        id: section

        required property string title
        required property ListState lines

        Layout.fillWidth: true
        Layout.fillHeight: true
        padding: Theme.gap + 4
        spacing: Theme.tight + 2

        Heading { text: section.title }
        UiLines { widget: section.lines }
        Spacer { vertical: true }
    }

    title: "Corporation Statistics"
    closeButton: screen.close
    maximumWidth: 1560
    tools: UiDropdown { implicitWidth: 330; widget: root.screen.incomeVisibilityDropdown }

    // On a phone each column scrolls by itself, so that the page rests whole under the title.
    RowLayout {
        spacing: Theme.gap

        PhoneScroll {
            Layout.preferredWidth: 1
            prose: true

            Card {
                Layout.fillWidth: true
                Layout.fillHeight: true
                padding: Theme.pad

                Spacer { vertical: true }
                Icon { Layout.alignment: Qt.AlignHCenter; size: Theme.phone ? 120 : 180; sprite: "Icons/Ui/corporation"; tint: Theme.accent }
                UiParagraph { widget: root.screen.corpNameText; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.large }
                UiParagraph { widget: root.screen.allianceNameText; horizontalAlignment: Text.AlignHCenter; tone: Theme.muted }
                Spacer { vertical: true }
            }
            UiLevels { levels: root.screen.levels }
        }
        PhoneScroll {
            Layout.preferredWidth: 1
            prose: true
            visible: root.screen.corpStatsMode.shown

            UiColumn {
                id: stats

                Layout.fillWidth: true
                Layout.fillHeight: true
                widget: root.screen.corpStatsMode

                Section { title: "Holdings"; lines: root.screen.holdings }
                Section { title: "People"; lines: root.screen.people }
                Section { title: "Forces"; lines: root.screen.forces }
                UiButton { Layout.fillWidth: true; widget: root.screen.moreDataButton; text: "More Data" }
            }
        }
        PhoneScroll {
            Layout.preferredWidth: 1
            prose: true
            visible: root.screen.moreDataMode.shown

            UiColumn {
                id: moreData

                Layout.fillWidth: true
                Layout.fillHeight: true
                widget: root.screen.moreDataMode

                Section { title: "Lifetime"; lines: root.screen.lifetime }
                Section { title: "Victories"; lines: root.screen.victories }
                UiButton { Layout.fillWidth: true; widget: root.screen.statsButton; text: "Statistics" }
            }
        }
        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            padding: Theme.gap + 4

            PhoneScroll {
                prose: true

                Heading { text: "Income" }
                UiIncome { income: root.screen.income }
            }
        }
    }
}
