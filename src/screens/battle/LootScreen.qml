pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Loot"
    closeButton: root.screen.close
    // On a phone the letters are larger: the entries widen to keep the longest names whole.
    panelWidth: Theme.phone ? 1140 : 900

    UiParagraph { Layout.fillWidth: true; widget: root.screen.descText }
    GridLayout {
        Layout.fillWidth: true
        columns: 3
        columnSpacing: Theme.gap
        rowSpacing: Theme.tight

        UiRepeater {
            widget: root.screen.entries

            UiRow {
                id: entry

                required property var row

                Layout.preferredWidth: Theme.phone ? 350 : 270
                widget: row.self
                spacing: Theme.tight

                UiImage { widget: entry.row.icon; size: 48 }
                ColumnLayout {
                    spacing: 0
                    UiLabel { Layout.fillWidth: true; widget: entry.row.nameText; elide: Text.ElideRight }
                    UiLabel { widget: entry.row.countText; tone: Theme.accent }
                }
            }
        }
    }
    UiButton { Layout.alignment: Qt.AlignHCenter; widget: root.screen.close; text: "Collect"; primary: true }
}
