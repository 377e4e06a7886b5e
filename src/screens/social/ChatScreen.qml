pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

// In the bottom right corner, or over the whole view with the players online beside the lines.
ScreenLayout {
    id: root

    readonly property bool full: screen.exitFullscreenButton.shown
    readonly property bool raised: screen.keyboardPlace.shown

    component Line: UiTile {
        id: line

        required property var row
        property real rowWidth

        widget: row.textObject
        flat: true
        width: rowWidth
        // A line cut off by the top edge is left out, so that the list starts with a whole line: half a line, or the
        // time of one, reads as noise. A line taller than the whole list shows as far as it goes.
        visible: !ListView.view || y >= ListView.view.contentY - 0.5 || height > ListView.view.height
        padding: 3
        // A line is tapped to answer its writer: on a phone it is at least a finger high.
        implicitHeight: Math.max(contentItem.implicitHeight + 6, Theme.finger)

        // The text is set from the widget rather than bound to it. A new text changes the line's height, which can
        // move the view there and then, and the view may hand this very item another line meanwhile: a binding
        // would be asked again inside itself, and keep the old line's text.
        contentItem: Text {
            id: body

            function draw() {
                textFormat = line.widget.format
                text = line.widget.text
            }

            Component.onCompleted: draw()
            Connections {
                target: line
                function onWidgetChanged() { body.draw() }
            }
            Connections {
                target: line.widget
                function onChanged() { body.draw() }
            }

            wrapMode: Text.Wrap
            color: Theme.text
            font.family: Theme.font
            font.pixelSize: Theme.small
        }
    }

    Item {
        property QtObject widget: root.screen.keyboardPlace
    }

    Panel {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: root.raised ? Theme.topBar : parent.height - height - Theme.gap
        width: root.full ? parent.width - 2 * Theme.gap : 640
        // Full, it leaves the strip under the top bar to the news.
        height: root.full ? parent.height - Theme.topBar - 64 - Theme.gap : 326
        padding: Theme.tight + 2
        spacing: Theme.tight

        Card {
            id: bar
            // Tutorial tips keep off the chat's header.
            readonly property string keptClear: "header"
            widget: root.screen.channelBar
            Layout.fillWidth: true
            padding: 2
            color: Qt.rgba(widget.color.r, widget.color.g, widget.color.b, 0.22)
            border.color: widget.color
            border.width: 1 / Theme.scale

            RowLayout {
                spacing: Theme.tight

                UiDropdown { implicitWidth: 170; widget: root.screen.chatModeDropdown }
                UiInput {
                    Layout.fillWidth: true
                    implicitWidth: 120
                    widget: root.screen.recieverInput
                    placeholderText: "Write to…"
                }
                Spacer { visible: !root.screen.recieverInput.shown }
                UiButton { widget: root.screen.viewProfile; glyph: "eye"; flat: true }
                UiButton { widget: root.screen.options; glyph: "settings"; flat: true }
                // One place for the two, which take turns: the bar's layout need not move either.
                Item {
                    implicitWidth: enter.visible ? enter.implicitWidth : leave.implicitWidth
                    implicitHeight: Math.max(enter.implicitHeight, leave.implicitHeight)

                    UiButton { id: enter; anchors.centerIn: parent; widget: root.screen.enterFullscreenButton; glyph: "expand"; flat: true }
                    UiButton { id: leave; anchors.centerIn: parent; widget: root.screen.exitFullscreenButton; glyph: "shrink"; flat: true }
                }
                UiButton { widget: root.screen.hide; glyph: "hide"; flat: true }
            }
        }
        RowLayout {
            Layout.fillHeight: true
            spacing: Theme.gap

            // The lines scroll in a well of their own, so that one cut off at the top reads as scrolled past,
            // not as hidden under the channel bar.
            Card {
                Layout.fillWidth: true
                Layout.fillHeight: true
                padding: 0

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    UiList {
                        id: lines
                        anchors.fill: parent
                        widget: root.screen.chatMessageParent
                        emptyText: "No lines yet. Say hello to the galaxy."
                        spacing: 0
                        // Lines come and go all evening: their items are kept for the next.
                        reuseItems: true
                        delegate: Line { rowWidth: lines.rowWidth }
                    }
                    // Older lines fade out at the top edge rather than end in half a line of text.
                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.rightMargin: lines.width - lines.rowWidth
                        height: Theme.gap + Theme.tight
                        visible: !lines.atYBeginning
                        gradient: Gradient {
                            GradientStop { position: 0; color: Theme.panelTop }
                            GradientStop { position: 1; color: "transparent" }
                        }
                    }
                }
            }
            Card {
                widget: root.screen.playersOnline
                Layout.preferredWidth: 330
                Layout.fillHeight: true

                Heading { text: "Players online" }
                UiList {
                    id: online
                    widget: root.screen.playerOnlineParent
                    emptyText: "Nobody else is online."
                    spacing: 0
                    delegate: Line { rowWidth: online.rowWidth }
                }
            }
        }
        RowLayout {
            spacing: Theme.tight

            UiButton { widget: root.screen.recall; glyph: "history"; flat: true }
            UiInput {
                Layout.fillWidth: true
                implicitWidth: 200
                widget: root.screen.messageInput
                placeholderText: "Type a line to send"
            }
            UiButton { widget: root.screen.send; glyph: "send" }
        }
    }
}
