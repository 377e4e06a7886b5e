import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenLayout {
    id: root

    Panel {
        anchors.right: parent.right
        // Left of the fleets' panel, which is wider on a phone.
        anchors.rightMargin: Theme.phone ? 504 : 444
        // Under the news strip, which runs across the same part of the top.
        y: Theme.topBar + Theme.gap + 44 + Theme.tight
        padding: Theme.gap
        visible: name.widget.shown || buttons.widget.shown
        // The plate fades with the track's name while it is all that shows.
        opacity: buttons.widget.shown ? 1 : name.widget.opacity

        UiRow {
            id: buttons
            Layout.alignment: Qt.AlignRight
            widget: root.screen.controls

            UiButton { widget: root.screen.nextTrack; glyph: "next-track"; text: "Next Track" }
            UiButton { widget: root.screen.mute; glyph: "mute"; text: "Mute" }
        }
        UiLabel {
            id: name
            widget: root.screen.trackName
            opacity: buttons.widget.shown ? widget.opacity : 1
            font.pixelSize: Theme.small
            tone: Theme.muted
        }
    }
}
