import QtQuick
import QtQuick.Layouts
import Tessaryne

// Draws a RequirementCheck.
UiRow {
    id: root

    required property var line
    property int fontSize: Theme.small

    Layout.fillHeight: false
    widget: line.self
    spacing: Theme.tight

    UiImage { widget: root.line.icon; size: root.fontSize + 9 }
    UiLabel { Layout.fillWidth: true; widget: root.line.text; font.pixelSize: root.fontSize }
}
