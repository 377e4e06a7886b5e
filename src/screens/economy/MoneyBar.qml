import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenLayout {
    id: root

    component Readout: RowLayout {
        id: readout

        required property var parts

        spacing: 2

        UiImage { widget: readout.parts.icon; size: 28 }
        UiLabel { Layout.fillWidth: true; widget: readout.parts.text; font.pixelSize: Theme.small + 1; font.weight: Font.Medium }
    }

    // A tracker opens the list of resources that it can follow.
    component Tracker: UiDropdown {
        id: tracker

        required property var parts

        widget: parts.choice
        Layout.fillWidth: true
        implicitWidth: 280
        implicitHeight: 28
        leftPadding: 0
        rightPadding: 24
        contentItem: Readout { parts: tracker.parts }
        indicator: Icon {
            x: tracker.width - width
            y: (tracker.height - height) / 2
            size: 20
            sprite: "Icons/Ui/down"
        }
    }

    Panel {
        x: Theme.gap
        y: Theme.tight
        width: 758
        height: 70
        padding: Theme.tight

        RowLayout {
            Layout.leftMargin: Theme.tight
            spacing: Theme.gap

            ColumnLayout {
                Layout.fillWidth: false
                Layout.preferredWidth: 210
                spacing: 2

                Readout { parts: root.screen.credits }
                Readout { parts: root.screen.crystals }
            }
            Rectangle { Layout.fillHeight: true; implicitWidth: 1 / Theme.scale; color: Theme.border }
            ColumnLayout {
                spacing: 2

                Tracker { parts: root.screen.trackerOne }
                Tracker { parts: root.screen.trackerTwo }
            }
            Rectangle { Layout.fillHeight: true; implicitWidth: 1 / Theme.scale; color: Theme.border }
            UiLabel {
                Layout.preferredWidth: 160
                widget: root.screen.militaryBudgetText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                tone: Theme.muted
                font.pixelSize: Theme.small
            }
        }
    }
}
