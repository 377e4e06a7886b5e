pragma ComponentBehavior: Bound
import QtQuick
import Tessaryne

// A run of labels, in the column around it.
UiRepeater {
    id: root

    property int fontSize: Theme.body

    UiParagraph {
        required property var row

        widget: row.text
        font.pixelSize: root.fontSize
    }
}
