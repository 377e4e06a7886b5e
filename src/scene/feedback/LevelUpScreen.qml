import QtQuick
import Tessaryne

ScreenLayout {
    id: root

    BannerFace {
        id: banner

        // A third of the way down and centred where that covers no control and no panel but a full screen's, such as
        // the pop-ups of a leader's levels that come with a rank; else whichever of under the top strip, halfway down
        // or at the bottom, in the middle or at either side, hides least of the screens open under it.
        readonly property point usual: Qt.point(Math.round((root.width - width) / 2), Math.round(root.height * 0.3))
        property point place: usual
        function settle() {
            if (!visible)
                return
            const spots = []
            for (const y of [Theme.topBar + Theme.gap, (root.height - height) / 2, root.height - height - Theme.pad])
                for (const x of [(root.width - width) / 2, Theme.pad, root.width - width - Theme.pad])
                    spots.push(Qt.point(Math.round(x), Math.round(y)))
            const there = Clearance.leastCovering(banner, [usual])
            place = there[1] ? usual : Clearance.leastCovering(banner, spots)[0]
        }

        anchors.horizontalCenter: undefined
        x: place.x
        y: place.y
        label: root.screen.textBody
        closeButton: root.screen.close
        fontSize: 44

        onVisibleChanged: settle()
        onUsualChanged: settle()
        // Screens open and close under the banner while it stands: it finds its place again in every frame.
        Connections {
            target: Clearance
            enabled: banner.visible
            function onPresented() { banner.settle() }
        }
    }
}
