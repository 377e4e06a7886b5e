import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Production Limits"
    closeButton: screen.close
    // Wider on a phone, whose larger letters would fill the groups' buttons to their edges.
    panelWidth: Theme.phone ? 1320 : 1160

    // A phone's dialog holds the groups and the editor only without the prompt, which the editor's own label
    // takes over.
    Caption {
        visible: !(Theme.phone && root.screen.editor.shown)
        text: "Choose a group to set the stock at which its production stops."
        color: Theme.muted
    }
    GridLayout {
        columns: 5
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        UiRepeater {
            widget: root.screen.groups

            UiButton {
                required property var row

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: Theme.phone ? 140 : 160
                widget: row.button
                stacked: true
                iconSize: Theme.phone ? 48 : 68
            }
        }
    }
    UiRow {
        widget: root.screen.editor

        UiImage { widget: root.screen.icon }
        UiLabel { widget: root.screen.text }
        HelpMark { widget: root.screen.help }
        UiInput { Layout.fillWidth: true; widget: root.screen.input; placeholderText: "New limit" }
        UiButton { widget: root.screen.cancel; text: "Cancel" }
        UiButton { widget: root.screen.apply; text: "Apply"; primary: true }
    }
}
