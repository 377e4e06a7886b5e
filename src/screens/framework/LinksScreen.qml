import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Links"
    closeButton: screen.close

    GridLayout {
        columns: 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        UiRepeater {
            widget: root.screen.links

            UiButton {
                required property var row

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                widget: row.button
            }
        }
    }
}
