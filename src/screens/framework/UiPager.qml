import QtQuick
import QtQuick.Layouts
import Tessaryne

UiRow {
    id: root

    required property var pager

    Layout.fillWidth: false
    Layout.fillHeight: false
    widget: pager.self

    UiButton { widget: root.pager.last; glyph: "left" }
    UiLabel { Layout.minimumWidth: 130; widget: root.pager.text; horizontalAlignment: Text.AlignHCenter }
    UiButton { widget: root.pager.next; glyph: "right" }
}
