pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Corporation Log"
    closeButton: screen.close
    maximumWidth: 1400

    UiList {
        id: lines
        widget: root.screen.logParent
        emptyText: "Nothing has happened yet."
        delegate: Card {
            id: line

            required property var row

            width: lines.rowWidth

            RowLayout {
                UiParagraph { widget: line.row.logText }
                UiButton { widget: line.row.logEye; glyph: "eye"; text: "View" }
            }
        }
    }
}
