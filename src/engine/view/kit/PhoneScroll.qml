import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaryne

// A column that takes the room it is given. On a phone, where the room can be shorter than the column, it scrolls;
// on a desktop it is laid out as a plain column.
Flickable {
    id: root

    property alias spacing: column.spacing
    default property alias content: column.data
    readonly property bool scrolls: Theme.phone && column.implicitHeight > height

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    interactive: scrolls
    clip: scrolls
    contentWidth: width
    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollThumb { visible: root.scrolls }

    flickableData: [
        ColumnLayout {
            id: column
            width: root.width - (root.scrolls ? 16 : 0)
            height: root.scrolls ? implicitHeight : root.height
            spacing: Theme.gap
        },
        // Only while it scrolls: otherwise the wheel goes on to what lies behind, as over any panel.
        ScrollHandling { view: root; enabled: root.scrolls && ScrollFeel.sensitivity > 0 }
    ]
}
