pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

// A fleet's ships in two columns of six: picture, name and one figure each.
GridLayout {
    id: root

    required property ListState widget
    property color figureTone: Theme.muted

    columns: 2
    columnSpacing: Theme.gap
    rowSpacing: Theme.tight

    UiRepeater {
        widget: root.widget

        UiRow {
            id: pair

            required property var row

            Layout.preferredWidth: 300
            // As tall as its two lines where a phone's larger letters need more.
            Layout.preferredHeight: Math.max(56, lines.implicitHeight)
            widget: row.self
            spacing: Theme.tight

            UiImage { widget: pair.row.icon; size: 52 }
            ColumnLayout {
                id: lines

                Layout.fillWidth: true
                spacing: 0

                UiLabel { Layout.fillWidth: true; widget: pair.row.mainText; elide: Text.ElideRight }
                UiLabel { widget: pair.row.subText; tone: root.figureTone; font.pixelSize: Theme.small }
            }
        }
    }
}
