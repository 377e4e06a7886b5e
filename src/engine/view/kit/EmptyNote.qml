import QtQuick
import Tessaryne

// What a list says while it has no rows.
Caption {
    anchors.fill: parent
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    color: Theme.muted
}
