import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaryne

// One of a screen's columns. Where it is taller than its room, as on a phone, it scrolls by itself and comes to rest
// with a whole line at its top, showing only down to the foot of its last whole line, so that the page under the
// screen's title need not scroll and cut all its columns at once. Elsewhere it is a plain column that fills its room.
Flickable {
    id: root

    default property alias content: lines.data
    property alias spacing: lines.spacing
    readonly property bool scrolls: Theme.phone && lines.implicitHeight > height + 0.5

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: lines.implicitWidth
    // On a phone it takes the room it is given, whatever it holds.
    implicitHeight: Theme.phone ? 0 : lines.implicitHeight
    interactive: scrolls
    clip: scrolls
    contentWidth: width
    contentHeight: scrolls ? lines.implicitHeight : height
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollThumb { visible: root.scrolls }

    flickableData: [
        // Stands still over the moving lines and shows them only down to the last whole one.
        Item {
            y: root.contentY
            width: root.width
            height: settle.shown
            clip: root.scrolls

            ColumnLayout {
                id: lines
                y: -root.contentY
                width: root.width - (root.scrolls ? 16 : 0)
                height: root.scrolls ? implicitHeight : root.height
                spacing: Theme.gap
            }
        },
        LineSettle { id: settle; view: root; body: lines; enabled: root.scrolls },
        ScrollHandling { view: root; enabled: root.scrolls && ScrollFeel.sensitivity > 0 },
        Binding {
            readonly property Item bar: root.T.ScrollBar.vertical

            target: bar
            property: "height"
            value: settle.shown
            when: root.scrolls && bar !== null
        }
    ]
}
