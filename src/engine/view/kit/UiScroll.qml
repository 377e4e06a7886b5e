import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaryne

// A column that scrolls when it is taller than its room.
Flickable {
    id: root

    property WidgetState widget
    // Prose comes to rest with a whole line at the top and shows only down to the foot of its last whole line.
    property bool prose: false
    property alias spacing: column.spacing
    // The column that holds the content: its children are the rows that a room of whole rows keeps whole.
    readonly property Item body: column
    default property alias content: column.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: column.implicitHeight
    contentHeight: column.implicitHeight
    visible: !widget || widget.shown
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollThumb {}

    flickableData: [
        // Stands still over the moving content, and for prose shows it only down to its last whole line.
        Item {
            y: root.contentY
            width: root.width
            height: lines.shown
            clip: root.prose

            ColumnLayout {
                id: column
                y: -root.contentY
                width: root.width - 16
                spacing: Theme.gap
            }
        },
        LineSettle {
            id: lines
            view: root
            body: column
            enabled: root.prose
        },
        // Only while it scrolls: otherwise the wheel goes on to a view that holds it, or to what lies behind.
        ScrollHandling {
            view: root
            enabled: ScrollFeel.sensitivity > 0
                     && (root.contentHeight + root.bottomMargin > root.height || root.contentWidth > root.width)
        },
        Binding {
            readonly property Item bar: root.T.ScrollBar.vertical

            target: bar
            property: "height"
            value: lines.shown
            when: root.prose && bar !== null
        },
        Connections {
            target: root.widget
            function onScrollRequested(toEnd) {
                root.contentY = toEnd ? Math.max(0, root.contentHeight - root.height) : 0
            }
        }
    ]
}
