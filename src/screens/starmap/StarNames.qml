pragma ComponentBehavior: Bound
import QtQuick
import Tessaryne

ScreenLayout {
    id: root

    UiRepeater {
        widget: root.screen.names

        UiPin {
            id: name

            required property var row

            widget: row.pin

            UiLabel {
                id: label
                x: -width / 2
                widget: name.row.text
                font.pixelSize: Theme.small
                style: Text.Outline
                styleColor: "#c0000000"
            }
            // The label's size lets the screen hide a name that would run under a panel. It is measured whether or
            // not the name shows, so that hiding it changes nothing that it was hidden for.
            Binding {
                target: name.widget
                property: "footprintWidth"
                value: root.width > 0 ? label.implicitWidth / root.width : 0
            }
            Binding {
                target: name.widget
                property: "footprintHeight"
                value: root.height > 0 ? label.implicitHeight / root.height : 0
            }
        }
    }
    // Names keep under the top strip, where the money and the map's buttons stand, and off whatever stands over
    // the map. That is looked for again every few frames, as panels and dialogs come and go: the look through the
    // window's items takes most of a millisecond, too much for every frame.
    UiItem {
        y: Theme.topBar
        width: parent.width
        height: parent.height - y
        widget: root.screen.field

        Binding {
            target: root.screen.field
            property: "bounds"
            value: root.width > 0 && root.height > 0 ? Qt.rect(0, Theme.topBar / root.height, 1, 1 - Theme.topBar / root.height)
                                                     : Qt.rect(0, 0, 1, 1)
        }
    }
    UiItem {
        id: covers
        anchors.fill: parent
        widget: root.screen.covers

        property int frames: 0

        Connections {
            target: Clearance
            enabled: root.visible
            function onPresented() {
                if (covers.frames++ % 6 === 0)
                    root.screen.covers.rects = Clearance.standing(root)
            }
        }
    }
}
