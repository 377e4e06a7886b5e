pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Consumables Distribution"
    closeButton: screen.close
    // Wider on a phone, where the larger letters would cut the consumables' names.
    panelWidth: Theme.phone ? 1400 : 1100

    RowLayout {
        spacing: Theme.gap

        Caption { text: "Tourism" }
        UiBar { Layout.fillWidth: true; implicitHeight: 18; widget: root.screen.planetTourismLevelBar }
        UiLabel { widget: root.screen.taxBonus }
        HelpMark { widget: root.screen.help }
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.tight

        UiRepeater {
            widget: root.screen.entries

            delegate: Card {
                id: entry

                required property var row

                Layout.fillWidth: true
                Layout.preferredWidth: Theme.phone ? 1 : -1

                RowLayout {
                    spacing: Theme.gap

                    UiImage { widget: entry.row.icon; size: 44 }
                    UiLabel { Layout.fillWidth: true; widget: entry.row.nameText }
                    Caption { text: "In stock"; color: Theme.muted; font.pixelSize: Theme.small }
                    UiImage { widget: entry.row.availableCheckbox; size: 34 }
                    UiToggle { widget: entry.row.distributedToggle; text: "Hand out" }
                }
            }
        }
    }
    UiButton { Layout.alignment: Qt.AlignRight; widget: root.screen.applyToAll; text: "Apply to All Planets" }
}
