import QtQuick
import QtQuick.Layouts
import Tessaryne

Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1 / Theme.scale
    color: Theme.border
}
