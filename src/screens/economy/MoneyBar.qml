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

    // Only the arrow of a tracker's choice shows; the readout beside it names the resource.
    component Tracker: UiDropdown {
        implicitWidth: 40
        implicitHeight: 28
        rightPadding: 0
        contentItem: Item {}
    }

    Panel {
        x: Theme.gap
        y: Theme.tight
        width: 800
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

                Readout { parts: root.screen.trackerOne }
                Readout { parts: root.screen.trackerTwo }
            }
            ColumnLayout {
                spacing: 2

                Tracker { widget: root.screen.trackerOneDropdown }
                Tracker { widget: root.screen.trackerTwoDropdown }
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
