import QtQuick
import QtQuick.Layouts

// Takes up the room that is left in a row; with `vertical`, in a column.
Item {
    property bool vertical

    Layout.fillWidth: !vertical
    Layout.fillHeight: vertical
}
