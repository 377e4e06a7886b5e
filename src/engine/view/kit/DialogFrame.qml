import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaryne

// A titled panel in the middle, as tall as its column of children needs. It keeps clicks from all that is behind it.
ScreenLayout {
    id: root

    property alias title: bar.title
    property alias titleLabel: bar.titleLabel
    property alias closeButton: bar.closeButton
    property int panelWidth: 760
    default property alias content: body.data
    // While the dialog waits for its question, this stands in place of its content.
    readonly property string waitingFor: screen.self ? screen.self.waitingFor : ""
    // How tall the content may be before the dialog scrolls: a list within may take the room that is left.
    readonly property real contentRoom: panel.room - 2 * Theme.pad - bar.height - rule.height - 2 * Theme.gap

    data: [
        Rectangle {
            // A notice may stand over what it dims, which is out of use while the dialog stands.
            objectName: "scrim"
            anchors.fill: parent
            color: Theme.scrim

            MouseArea {
                objectName: "backdrop"
                anchors.fill: parent
                hoverEnabled: true
                onWheel: wheel => wheel.accepted = true
            }
        },
        Panel {
            id: panel

            // On a phone the money bar stays in sight above a dialog, which stands in the room below it.
            readonly property real roomTop: Theme.phone ? Theme.topBar + Theme.gap : 2 * Theme.pad
            readonly property real room: root.height - roomTop - 2 * Theme.pad

            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.round(roomTop + (room - height) / 2)
            width: root.panelWidth
            height: Math.min(implicitHeight, room)
            opaque: true

            TitleBar { id: bar; fontSize: Theme.large }
            Rule { id: rule }
            Flickable {
                id: page

                // A question taller than the window scrolls.
                readonly property bool scrolls: body.implicitHeight > height + 1

                visible: root.waitingFor === ""
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitHeight: body.implicitHeight
                interactive: scrolls
                clip: scrolls
                contentWidth: width
                contentHeight: body.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                T.ScrollBar.vertical: ScrollThumb { visible: page.scrolls }

                ColumnLayout {
                    id: body
                    width: page.width - (page.scrolls ? 16 : 0)
                    spacing: Theme.pad - Theme.tight
                }
            }
            Waiting {
                visible: root.waitingFor !== ""
                Layout.fillHeight: false
                text: root.waitingFor
            }
        }
    ]
}
