import QtQuick
import Tessaryne

// The tabs take the right of the top strip, short of the main view's clock, and narrow to stay off the money on its
// left half.
ScreenLayout {
    id: root

    readonly property int clockRoom: 96

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.pad + root.clockRoom
        y: Theme.tight
        spacing: Theme.tight

        MenuButtons {
            id: tabs
            widget: root.screen.tabs
            buttonWidth: {
                const room = root.width / 2 - Theme.pad - root.clockRoom - Theme.tight * Math.max(0, count - 1)
                return Math.max(72, Math.min(106, Math.floor(room / Math.max(1, count))))
            }
            // Narrowed tabs keep their words whole.
            fontSize: buttonWidth < 106 ? 14 : 17
        }
    }
}
