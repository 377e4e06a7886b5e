import QtQuick

// The root of every layout. `screen` holds the screen's widgets by name.
Item {
    required property var screen

    anchors.fill: parent
}
