import QtQuick
import QtQuick.Layouts
import Tessaryne

ColumnLayout {
    id: root

    required property var figures

    component Line: UiLabel {
        Layout.fillWidth: true
        Layout.minimumHeight: 32
        wrapMode: Text.Wrap
        font.pixelSize: Theme.small + 2
    }
    component Mark: HelpMark {
        implicitWidth: 44
        implicitHeight: 36
    }

    spacing: Theme.gap

    UiTabs { widget: root.figures.tabs }
    UiScroll {
        widget: root.figures.planetStatsPanel
        spacing: 4

        Line { widget: root.figures.planetNameText }
        Line { widget: root.figures.starNameText }
        Line { widget: root.figures.ownerNameText }
        Line { widget: root.figures.planetTypeText }
        Rule {}
        Line { widget: root.figures.habitabilityText }
        RowLayout {
            Line { widget: root.figures.standardOfLivingText }
            Mark { widget: root.figures.livingHelp }
        }
        RowLayout {
            Line { widget: root.figures.habMultiplierText }
            Mark { widget: root.figures.hubHelp }
        }
        Rule {}
        RowLayout {
            UiImage { widget: root.figures.waterIcon; size: 32 }
            Line { widget: root.figures.waterText }
        }
        RowLayout {
            UiImage { widget: root.figures.electricityIcon; size: 32 }
            Line { widget: root.figures.electricityText }
        }
        RowLayout {
            Line { widget: root.figures.systemElectricityText }
            Mark { widget: root.figures.excessHelp }
        }
        Rule {}
        Heading { Layout.topMargin: Theme.tight; text: "Note" }
        Line { widget: root.figures.noteText }
    }
    UiScroll {
        widget: root.figures.peoplePanel
        spacing: Theme.tight

        RowLayout {
            Heading { Layout.fillWidth: true; text: "This planet" }
            Mark { widget: root.figures.workersHelp }
        }
        UiLines { widget: root.figures.planetPeople; fontSize: Theme.small + 1 }
        Rule {}
        Heading { text: "All planets" }
        UiLines { widget: root.figures.totalPeople; fontSize: Theme.small + 1 }
    }
    UiScroll {
        widget: root.figures.planetHistoryPanel

        Heading { text: "Ownership history" }
        Line { widget: root.figures.ownershipHistoryText }
    }
}
