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
        // Where no place at its full width is clear of the controls and the panels, as beside a dialog on a phone, the
        // notice narrows to stand beside them, until it goes.
        property bool narrow
        // Narrowing changes the spots, so it waits for the next frame rather than follow a change of them.
        function settle(mayNarrow) {
            if (!visible)
                return
            const best = Clearance.leastCovering(notice, spots)
            place = best[0]
            if (!best[1] && mayNarrow)
                narrow = true
        }

        x: place.x
        y: place.y
        // Narrowed, it fits beside a dialog of the usual width (760) on the narrowest canvas (1600), clear of its edge.
        width: narrow ? 390 : 660
        height: Math.min(implicitHeight, 560)
        padding: Theme.pad - 4
        spacing: Theme.tight
        border.color: Theme.accent

        onVisibleChanged: {
            if (visible)
                settle(true)
            else
                narrow = false
        }
        // A longer text makes the notice taller, and it is placed again at once for its new size.
        onSpotsChanged: settle(false)

        // Screens open and close under a notice while it stands: it finds its place again in every frame.
        Connections {
            target: Clearance
            enabled: notice.visible
            function onPresented() { notice.settle(true) }
        }

        TitleBar { titleLabel: root.screen.header; closeButton: root.screen.close; fontSize: Theme.large }
        UiScroll { UiParagraph { widget: root.screen.body } }
        UiButton { Layout.alignment: Qt.AlignRight; widget: root.screen.specialButton }
    }
}
