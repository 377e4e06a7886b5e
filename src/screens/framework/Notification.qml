import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenLayout {
    id: root

    Panel {
        id: notice

        // Where the notice may stand, the usual place first: under the top strip (centred, or right of a docked
        // panel), and else at the top, the bottom or halfway down, in the middle or at either side. It takes the first
        // that hides least of the screens open under it, so that it covers neither their controls nor what it speaks of.
        readonly property var spots: {
            const xs = [Theme.noticeX(root.width, width), (root.width - width) / 2, Theme.pad,
                        root.width - width - Theme.pad]
            const ys = [Theme.topBar + Theme.gap, root.height - height - Theme.pad, (root.height - height) / 2]
            // None stands left of what keeps the left part clear, such as the login's logo and form.
            const right = root.width - width - Theme.pad
            const all = []
            for (const y of ys)
                for (const x of xs)
                    all.push(Qt.point(Math.round(Math.max(x, Math.min(Theme.noticeLeft, right))),
                                      Math.round(Math.max(Theme.topBar + Theme.gap, y))))
            return all
        }
        property point place: spots[0]
        function settle() {
            if (visible)
                place = Clearance.leastCovering(notice, spots)
        }

        x: place.x
        y: place.y
        width: 660
        height: Math.min(implicitHeight, 560)
        padding: Theme.pad - 4
        spacing: Theme.tight
        border.color: Theme.accent

        onVisibleChanged: settle()
        onSpotsChanged: settle()

        // Screens open and close under a notice while it stands.
        Timer {
            interval: 300
            repeat: true
            running: notice.visible
            onTriggered: notice.settle()
        }

        TitleBar { titleLabel: root.screen.header; closeButton: root.screen.close; fontSize: Theme.large }
        UiScroll { UiParagraph { widget: root.screen.body } }
        UiButton { Layout.alignment: Qt.AlignRight; widget: root.screen.specialButton }
    }
}
