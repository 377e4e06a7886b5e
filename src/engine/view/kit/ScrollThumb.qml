import QtQuick
import QtQuick.Templates as T
import Tessaryne

T.ScrollBar {
    id: root

    implicitWidth: 14
    implicitHeight: 14
    padding: 4
    minimumSize: 0.08
    visible: size < 1 && size > 0
    hoverEnabled: true

    contentItem: Rectangle {
        radius: 3
        color: root.pressed ? Theme.accent : Theme.muted
        opacity: root.hovered || root.pressed ? 1 : 0.5
    }
}
