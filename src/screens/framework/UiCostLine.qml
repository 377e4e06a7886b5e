import QtQuick
import QtQuick.Layouts
import Tessaryne

// Draws a RequirementCheck. Its three labels read as one line.
UiRow {
    id: root

    required property var line
    property int fontSize: Theme.small

    Layout.fillHeight: false
    widget: line.self
    spacing: 0

    UiImage { Layout.rightMargin: Theme.tight; widget: root.line.icon; size: root.fontSize + 9 }
    UiLabel { widget: root.line.resource; font.pixelSize: root.fontSize }
    UiLabel { widget: root.line.required; font.pixelSize: root.fontSize }
    UiLabel { Layout.fillWidth: true; widget: root.line.stock; font.pixelSize: root.fontSize }
}
