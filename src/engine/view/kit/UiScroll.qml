import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaryne

// A column that scrolls when it is taller than its room.
Flickable {
    id: root

    property WidgetState widget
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
        ColumnLayout {
            id: column
            width: root.width - 16
            spacing: Theme.gap
        },
        // Only while it scrolls: otherwise the wheel goes on to a view that holds it, or to what lies behind.
        ScrollHandling {
            view: root
            enabled: ScrollFeel.sensitivity > 0
                     && (root.contentHeight + root.bottomMargin > root.height || root.contentWidth > root.width)
        },
        Connections {
            target: root.widget
            function onScrollRequested(toEnd) {
                root.contentY = toEnd ? Math.max(0, root.contentHeight - root.height) : 0
            }
        }
    ]
}
