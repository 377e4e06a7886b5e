import QtQuick
import QtQuick.Layouts
import Tessaryne

// Saturation and brightness on a square, with the hue and, if wanted, the opacity on strips beside it.
RowLayout {
    id: root

    required property ColorPickerState widget
    property bool withAlpha
    // Greys have no hue of their own, so the last one is kept.
    property real hue: 0
    readonly property color value: widget.value

    component Field: Rectangle {
        id: field

        property point mark
        signal picked(real across, real down)

        Layout.fillHeight: true
        implicitWidth: Math.max(52, Theme.finger)
        implicitHeight: 260
        radius: 4

        MouseArea {
            function pick(mouse) {
                field.picked(Math.max(0, Math.min(1, mouse.x / width)), Math.max(0, Math.min(1, mouse.y / height)))
            }
            anchors.fill: parent
            preventStealing: true
            onPressed: mouse => pick(mouse)
            onPositionChanged: mouse => pick(mouse)
        }
        Rectangle {
            x: field.mark.x * field.width - 12
            y: field.mark.y * field.height - 12
            z: 1
            width: 24
            height: 24
            radius: 12
            color: "#50000000"
            border.color: "white"
            border.width: 3
        }
    }

    function pick(saturation, brightness, alpha) {
        widget.Change(Qt.hsva(hue, saturation, brightness, alpha))
    }

    spacing: Theme.gap
    visible: widget.shown
    onValueChanged: if (value.hsvHue >= 0) hue = value.hsvHue

    Field {
        Layout.fillWidth: true
        implicitWidth: 300
        mark: Qt.point(root.value.hsvSaturation, 1 - root.value.hsvValue)
        onPicked: (across, down) => root.pick(across, 1 - down, root.value.a)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "white" }
            GradientStop { position: 1; color: Qt.hsva(root.hue, 1, 1, 1) }
        }

        Rectangle {
            anchors.fill: parent
            radius: 3
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: "black" }
            }
        }
    }
    Field {
        mark: Qt.point(0.5, root.hue)
        onPicked: (across, down) => {
            root.hue = Math.min(down, 0.999)
            root.pick(root.value.hsvSaturation, root.value.hsvValue, root.value.a)
        }
        gradient: Gradient {
            GradientStop { position: 0; color: "#f00" }
            GradientStop { position: 1 / 6; color: "#ff0" }
            GradientStop { position: 2 / 6; color: "#0f0" }
            GradientStop { position: 3 / 6; color: "#0ff" }
            GradientStop { position: 4 / 6; color: "#00f" }
            GradientStop { position: 5 / 6; color: "#f0f" }
            GradientStop { position: 1; color: "#f00" }
        }
    }
    Field {
        visible: root.withAlpha
        mark: Qt.point(0.5, 1 - root.value.a)
        onPicked: (across, down) => root.pick(root.value.hsvSaturation, root.value.hsvValue, 1 - down)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(root.value.r, root.value.g, root.value.b, 1) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
