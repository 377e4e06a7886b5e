import QtQuick
import QtQuick.Layouts
import Tessaryne

ColumnLayout {
    id: root

    required property var figures

    component Line: UiLabel {
        Layout.fillWidth: true
        Layout.preferredHeight: 36
        font.pixelSize: Theme.small + 2
    }
    component Mark: HelpMark {
        implicitWidth: Math.max(44, Theme.finger)
        implicitHeight: Math.max(36, Theme.finger)
    }

    spacing: Theme.gap

    UiTabs { widget: root.figures.tabs }
    UiScroll {
        widget: root.figures.planetStatsPanel
        prose: true
        spacing: 4

        Line { widget: root.figures.planetNameText }
        RowLayout {
            Line { widget: root.figures.starNameText }
            Mark { widget: root.figures.findStar; glyph: "galaxy" }
        }
        Line { widget: root.figures.ownerNameText }
        RowLayout {
            Line { widget: root.figures.planetTypeText }
            Mark { widget: root.figures.typeHelp }
        }
        Rule {}
        RowLayout {
            Line { widget: root.figures.habitabilityText }
            Mark { widget: root.figures.habitabilityHelp }
        }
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
            Mark { widget: root.figures.waterHelp }
        }
        RowLayout {
            UiImage { widget: root.figures.electricityIcon; size: 32 }
            Line { widget: root.figures.electricityText }
            Mark { widget: root.figures.electricityHelp }
        }
        RowLayout {
            Line { widget: root.figures.systemElectricityText }
            Mark { widget: root.figures.excessHelp }
        }
        Rule {}
        RowLayout {
            Heading { Layout.topMargin: Theme.tight; Layout.fillWidth: true; text: "Note" }
            UiButton { widget: root.figures.note.edit; glyph: "edit"; flat: true; iconSize: 24; implicitWidth: Math.max(48, Theme.finger); implicitHeight: Math.max(48, Theme.finger) }
        }
        UiParagraph { widget: root.figures.noteText; font.pixelSize: Theme.small + 2 }
        UiRow {
            widget: root.figures.note.editor

            UiInput { Layout.fillWidth: true; widget: root.figures.note.noteInput; placeholderText: "Up to 100 characters" }
        }
    }
    UiScroll {
        widget: root.figures.peoplePanel
        prose: true
        spacing: Theme.tight

        RowLayout {
            Heading { Layout.fillWidth: true; text: "This planet" }
            Mark { widget: root.figures.populationHelp }
        }
        UiLines { widget: root.figures.planetPeople; fontSize: Theme.small + 1 }
        Rule {}
        RowLayout {
            Heading { Layout.fillWidth: true; text: "All planets" }
            Mark { widget: root.figures.workersHelp }
        }
        UiLines { widget: root.figures.totalPeople; fontSize: Theme.small + 1 }
    }
    UiScroll {
        widget: root.figures.planetHistoryPanel
        prose: true

        Heading { text: "Ownership history" }
        UiParagraph { widget: root.figures.ownershipHistoryText; font.pixelSize: Theme.small + 2 }
    }
}
