import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaryne

// A full screen: a titled panel under the top strip, whose children stand in a column.
ScreenLayout {
    id: root

    property alias title: bar.title
    property alias titleLabel: bar.titleLabel
    property alias closeButton: bar.closeButton
    // Controls that stand beside the title.
    property alias tools: bar.tools
    property int maximumWidth: 1840
    default property alias content: body.data
    // While the screen waits for its data, this stands in place of its content.
    readonly property string waitingFor: screen.self ? screen.self.waitingFor : ""

    data: Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topBar + Theme.gap
        width: Math.min(root.maximumWidth, root.width - 2 * Theme.pad)
        height: root.height - y - Theme.pad

        TitleBar { id: bar; toolsShown: root.waitingFor === "" }
        Rule {}
        Flickable {
            id: page

            // On a phone a screen taller than its room scrolls; on a desktop each one fits.
            readonly property bool scrolls: Theme.phone && body.implicitHeight > height

            visible: root.waitingFor === ""
            Layout.fillWidth: true
            Layout.fillHeight: true
            interactive: scrolls
            clip: scrolls
            contentWidth: width
            contentHeight: body.height
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: ScrollThumb { visible: page.scrolls }

            ColumnLayout {
                id: body
                width: page.width - (page.scrolls ? 16 : 0)
                height: page.scrolls ? implicitHeight : page.height
                spacing: Theme.gap
            }
        }
        Waiting {
            visible: root.waitingFor !== ""
            text: root.waitingFor
        }
    }
}
