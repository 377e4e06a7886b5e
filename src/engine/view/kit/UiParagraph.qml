import QtQuick
import QtQuick.Layouts
import Tessaryne

// A label that wraps.
UiLabel {
    Layout.fillWidth: true
    wrapMode: Text.Wrap
    elide: Text.ElideNone
    verticalAlignment: Text.AlignTop
    lineHeight: 1.1
}
