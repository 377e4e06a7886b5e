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
    // A column of prose, such as one of a screen's columns side by side: while it scrolls it comes to rest with a
    // whole line at its top and shows only down to the foot of its last whole line, and on a phone it asks for no
    // height of its own, so that the page under the screen's title need not scroll and cut all its columns at once.
    property bool prose: false
    readonly property bool scrolls: Theme.phone && column.implicitHeight > height + (prose ? 0.5 : 0)

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: column.implicitWidth
    implicitHeight: prose && Theme.phone ? 0 : column.implicitHeight
    interactive: scrolls
    clip: scrolls
    contentWidth: width
    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollThumb { visible: root.scrolls }

    flickableData: [
        // Prose stands in a frame that keeps still over the moving lines and shows them only down to the last whole
        // one; other columns move as the content does.
        Item {
            id: frame
            y: root.contentY
            width: root.width
            height: settle.shown
            clip: root.prose && root.scrolls
        },
        ColumnLayout {
            id: column
            parent: root.prose ? frame : root.contentItem
            y: root.prose ? -root.contentY : 0
            width: root.width - (root.scrolls ? 16 : 0)
            height: root.scrolls ? implicitHeight : root.height
            spacing: Theme.gap
        },
        LineSettle { id: settle; view: root; body: column; enabled: root.prose && root.scrolls },
        // Only while it scrolls: otherwise the wheel goes on to what lies behind, as over any panel.
        ScrollHandling { view: root; enabled: root.scrolls && ScrollFeel.sensitivity > 0 },
        Binding {
            readonly property Item bar: root.T.ScrollBar.vertical

            target: bar
            property: "height"
            value: settle.shown
            when: root.prose && root.scrolls && bar !== null
        }
    ]
}
