import QtQuick
import Tessaryne

// A screen's actions, which stand where they are placed in its content; on a phone, whose canvas is short, they
// stand beside the title instead, which leaves the content the room. The frame's `tools` takes `besideTitle`.
Item {
    id: root

    // One item that holds the actions; it fills whichever of the two places holds it.
    default property Item actions
    readonly property Item holder: Theme.phone ? besideTitle : root
    readonly property Item besideTitle: Item {
        visible: Theme.phone
        implicitWidth: Theme.phone && root.actions ? root.actions.implicitWidth : 0
        implicitHeight: Theme.phone && root.actions ? root.actions.implicitHeight : 0
    }

    visible: !Theme.phone
    implicitWidth: !Theme.phone && actions ? actions.implicitWidth : 0
    implicitHeight: !Theme.phone && actions ? actions.implicitHeight : 0

    Binding { target: root.actions; property: "parent"; value: root.holder }
    Binding { target: root.actions; property: "width"; value: root.holder.width }
    Binding { target: root.actions; property: "height"; value: root.holder.height }
}
