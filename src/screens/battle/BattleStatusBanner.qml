import QtQuick
import Tessaryne

ScreenLayout {
    id: root

    UiItem {
        id: banner

        // The banner stands under the battle's title where that covers no control and no panel but a full screen's
        // (the ships' plates count as panels).
        // Else it takes, of the places at the top, the bottom or halfway down, in the middle or at either side, and
        // of the top strip's ends, the one that hides least of the screens open under it, as the passing notices do:
        // so it stands on no dialog's title or controls. While a dialog stands over the battle, the banner belongs
        // to the battle beneath: it keeps its place under the title, and hides where the dialog stands there, so
        // that it never moves onto the controls that the dialog dims.
        readonly property point usual: Qt.point(Math.round((root.width - width) / 2), Theme.topBar + 60)
        readonly property var spots: {
            const xs = [(root.width - width) / 2, Theme.pad, root.width - width - Theme.pad]
            const ys = [Theme.topBar + 60, root.height - height - Theme.pad, (root.height - height) / 2]
            const all = []
            for (const y of ys)
                for (const x of xs)
                    all.push(Qt.point(Math.round(x), Math.round(y)))
            all.push(Qt.point(Math.round(root.width - width - Theme.pad), Theme.pad))
            all.push(Qt.point(Theme.pad, Theme.pad))
            return all
        }
        property point place: usual
        property bool underDialog: false
        // Whether a dialog's scrim dims the screens under the banner.
        function dialogStands() {
            const layouts = root.parent ? root.parent.children : []
            for (let i = 0; i < layouts.length; ++i) {
                const layout = layouts[i]
                if (layout === root || !layout.visible || layout.z > root.z)
                    continue
                for (let j = 0; j < layout.children.length; ++j)
                    if (layout.children[j].objectName === "scrim" && layout.children[j].visible)
                        return true
            }
            return false
        }
        function settle() {
            if (!widget.shown)
                return
            const there = Clearance.leastCovering(banner, [usual])
            const dimmed = dialogStands()
            underDialog = dimmed && !there[1]
            place = there[1] || dimmed ? usual : Clearance.leastCovering(banner, spots)[0]
        }

        x: place.x
        y: place.y
        width: label.implicitWidth + 3 * Theme.pad
        height: 64
        widget: root.screen.battleStatusChanged
        visible: widget.shown && !underDialog

        // The banner's box, which the screen's numbers keep out of.
        UiItem { anchors.fill: parent; widget: root.screen.band }
        Binding {
            target: root.screen.band
            property: "bounds"
            value: banner.visible && root.width > 0 && root.height > 0
                   ? Qt.rect(banner.x / root.width, banner.y / root.height, banner.width / root.width,
                             banner.height / root.height)
                   : Qt.rect(0, 0, 0, 0)
        }

        Connections {
            target: banner.widget
            function onChanged() { banner.settle() }
        }
        onSpotsChanged: settle()
        onUsualChanged: settle()
        // Screens open and close under the banner while it stands: it finds its place again in every frame.
        Connections {
            target: Clearance
            enabled: banner.widget.shown
            function onPresented() { banner.settle() }
        }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: root.screen.battleStatusChanged.color
            border.color: Qt.lighter(root.screen.battleStatusChanged.color, 1.4)
        }
        UiLabel {
            id: label
            anchors.centerIn: parent
            widget: root.screen.text
            font.pixelSize: Theme.large
            font.weight: Font.DemiBold
        }
    }
}
