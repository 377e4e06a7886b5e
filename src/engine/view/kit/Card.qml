import QtQuick
import QtQuick.Layouts
import Tessaryne

// A faint box around a column of related things, as large as they need.
Rectangle {
    id: root

    property WidgetState widget
    property int padding: Theme.gap
    property alias spacing: column.spacing
    default property alias content: column.data

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    visible: !widget || widget.shown
    radius: Theme.radius
    color: widget && widget.tinted ? widget.color : Theme.card

    data: [
        // Keeps taps from what is beneath; it is no control of its own.
        MouseArea {
            objectName: "backdrop"
            anchors.fill: parent
            onWheel: wheel => wheel.accepted = false
        },
        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: root.padding
            spacing: Theme.gap
        }
    ]
}
