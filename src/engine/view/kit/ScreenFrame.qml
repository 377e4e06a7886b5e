import QtQuick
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
    default property alias content: body.content
    // While the screen waits for its data, this stands in place of its content.
    readonly property string waitingFor: screen.self ? screen.self.waitingFor : ""

    data: Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topBar + Theme.gap
        width: Math.min(root.maximumWidth, root.width - 2 * Theme.pad)
        height: root.height - y - Theme.pad

        TitleBar { id: bar; toolsShown: root.waitingFor === "" }
        Rule {}
        // On a phone a screen taller than its room scrolls; on a desktop each one fits.
        PhoneScroll {
            id: body
            visible: root.waitingFor === ""
        }
        Waiting {
            visible: root.waitingFor !== ""
            text: root.waitingFor
        }
    }
}
