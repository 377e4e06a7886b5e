pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

// In the bottom right corner, or over the whole view with the players online beside the lines.
ScreenLayout {
    id: root

    readonly property bool full: screen.exitFullscreenButton.shown
    readonly property bool raised: screen.keyboardPlace.shown
    // The corner panel on a phone, whose controls make room for the lines.
    readonly property bool compact: Theme.phone && !full
    // There the tools stand in a column beside the lines, unless a name to write to takes a row of its own.
    readonly property bool beside: compact && !screen.recieverInput.shown

    component Line: UiTile {
        id: line

        required property var row
        property real rowWidth

        widget: row.textObject
        flat: true
        width: rowWidth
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
            // In the middle of a line a finger high, as of a player's name picked in the list.
            verticalAlignment: Text.AlignVCenter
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
        width: root.full ? parent.width - 2 * Theme.gap : Theme.chatWidth
        // Full, it leaves the strip under the top bar to the news.
        // On a phone the corner reaches up to the fleets' panel, room for three lines of two or three rows.
        height: root.full ? parent.height - Theme.topBar - 64 - Theme.gap : Theme.phone ? 338 : 326
        padding: root.compact ? 4 : Theme.tight + 2
        spacing: Theme.tight

        // The controls stand where the layout of the moment puts them, each in a column of its own there: in the
        // header and the row beneath the lines on a desktop and in full. On a phone's corner, where each line is a
        // finger high, they stand in one row under the lines and a column beside them, so that three whole lines
        // stay in sight; writing to one player, the name and the tools take a second row, as the column would no
        // longer fit beside the shorter lines.
        GridLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: 1
            rowSpacing: Theme.tight

            Card {
                id: bar
                // Tutorial tips keep off the chat's header.
                readonly property string keptClear: "header"
                widget: root.screen.channelBar
                Layout.row: root.compact ? 1 : 0
                Layout.fillWidth: true
                padding: root.compact ? 0 : 2
                color: Qt.rgba(widget.color.r, widget.color.g, widget.color.b, 0.22)
                border.color: widget.color
                border.width: 1 / Theme.scale
                spacing: Theme.tight

                // A desktop's header: the channel, the name, a spacer, the profile and the four tools.
                GridLayout {
                    id: barRow
                    visible: !root.compact
                    columnSpacing: Theme.tight
                }
                // A phone's corner: the name, the profile and the tools over the channel, recall, the line and send.
                GridLayout {
                    id: barTop
                    visible: root.compact && !root.beside
                    columnSpacing: Theme.tight
                }
                GridLayout {
                    id: barBottom
                    visible: root.compact
                    columnSpacing: Theme.tight

                    UiDropdown {
                        parent: root.compact ? barBottom : barRow
                        Layout.column: 0
                        implicitWidth: 170
                        widget: root.screen.chatModeDropdown
                    }
                    UiInput {
                        parent: root.compact ? barTop : barRow
                        Layout.column: root.compact ? 0 : 1
                        Layout.fillWidth: true
                        implicitWidth: 120
                        widget: root.screen.recieverInput
                        placeholderText: "Write to…"
                    }
                    Spacer {
                        parent: barRow
                        Layout.column: 2
                        visible: !root.screen.recieverInput.shown
                    }
                    UiButton {
                        parent: root.compact ? barTop : barRow
                        Layout.column: root.compact ? 1 : 3
                        widget: root.screen.viewProfile
                        glyph: "eye"
                        flat: true
                    }
                    UiButton {
                        parent: root.beside ? side : root.compact ? barTop : barRow
                        Layout.row: 0
                        Layout.column: root.beside ? 0 : root.compact ? 2 : 4
                        widget: root.screen.options
                        glyph: "settings"
                        flat: true
                    }
                    // One place for the two, which take turns: the bar's layout need not move either.
                    Item {
                        parent: root.beside ? side : root.compact ? barTop : barRow
                        Layout.row: root.beside ? 1 : 0
                        Layout.column: root.beside ? 0 : root.compact ? 3 : 5
                        implicitWidth: enter.visible ? enter.implicitWidth : leave.implicitWidth
                        implicitHeight: Math.max(enter.implicitHeight, leave.implicitHeight)

                        UiButton { id: enter; anchors.centerIn: parent; widget: root.screen.enterFullscreenButton; glyph: "expand"; flat: true }
                        UiButton { id: leave; anchors.centerIn: parent; widget: root.screen.exitFullscreenButton; glyph: "shrink"; flat: true }
                    }
                    UiButton {
                        parent: root.beside ? side : root.compact ? barTop : barRow
                        Layout.row: root.beside ? 2 : 0
                        Layout.column: root.beside ? 0 : root.compact ? 4 : 6
                        widget: root.screen.hide
                        glyph: "hide"
                        flat: true
                    }
                    UiButton {
                        parent: root.compact ? barBottom : inputRow
                        Layout.column: root.compact ? 1 : 0
                        widget: root.screen.recall
                        glyph: "history"
                        flat: true
                    }
                    UiInput {
                        parent: root.compact ? barBottom : inputRow
                        Layout.column: root.compact ? 2 : 1
                        Layout.fillWidth: true
                        implicitWidth: 200
                        widget: root.screen.messageInput
                        placeholderText: "Type a line to send"
                    }
                    UiButton {
                        parent: root.compact ? barBottom : inputRow
                        Layout.column: root.compact ? 3 : 2
                        widget: root.screen.send
                        glyph: "send"
                    }
                }
            }
            RowLayout {
                Layout.row: root.compact ? 0 : 1
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gap

                // The lines scroll in a well of their own, so that one cut off at the top reads as scrolled past,
                // not as hidden under the channel bar.
                Card {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    padding: 0

                    Item {
                        id: well

                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        // The list shows only its whole lines: one cut off at the top or the foot is left out,
                        // since half a line, or the time of one, reads as noise. A line taller than the list counts
                        // each of its rows as a line. The list comes to rest with a line's foot at its foot.
                        Item {
                            id: wholeLines

                            // The tops and feet of the lines in sight, in the list's content, gathered as the list
                            // moves or its lines change.
                            property var spans: []
                            function gather() {
                                const found = []
                                const items = lines.contentItem.children
                                for (let i = 0; i < items.length; ++i) {
                                    const line = items[i]
                                    if (!line.visible || line.height <= 0 || line.widget === undefined)
                                        continue
                                    const top = line.y, foot = line.y + line.height
                                    const rows = line.height > lines.height ? TextLines.of(line.contentItem) : []
                                    if (rows.length === 0) {
                                        found.push([top, foot])
                                        continue
                                    }
                                    // The padding above and below goes with the first and the last row.
                                    const at = top + line.contentItem.y
                                    for (let r = 0; r < rows.length; ++r)
                                        found.push([r === 0 ? top : at + rows[r][0],
                                                    r === rows.length - 1 ? foot : at + rows[r][1]])
                                }
                                spans = found
                            }
                            // The first top and the last foot wholly in sight, from the list's top.
                            readonly property real firstTop: {
                                let best = lines.height
                                for (const span of spans)
                                    if (span[0] >= lines.contentY - 0.5)
                                        best = Math.min(best, span[0] - lines.contentY)
                                return best < lines.height ? Math.max(0, best) : 0
                            }
                            readonly property real lastFoot: {
                                let best = -1
                                for (const span of spans)
                                    if (span[1] <= lines.contentY + lines.height + 0.5)
                                        best = Math.max(best, span[1] - lines.contentY)
                                return best > firstTop ? Math.min(lines.height, best) : lines.height
                            }

                            // The nearest foot of a line that the list's foot can reach.
                            function settle() {
                                const least = lines.originY, most = lines.originY + lines.contentHeight - lines.height
                                if (lines.count === 0 || most <= least || lines.atYEnd)
                                    return
                                let best = null
                                for (const span of spans) {
                                    const to = span[1] - lines.height
                                    if (to >= least - 0.5 && to <= most + 0.5
                                            && (best === null || Math.abs(to - lines.contentY) < Math.abs(best - lines.contentY)))
                                        best = to
                                }
                                if (best !== null)
                                    settling.glide(Math.max(least, Math.min(most, best)))
                            }

                            y: firstTop
                            width: parent.width
                            height: lastFoot - firstTop
                            clip: true

                            UiList {
                                id: lines
                                y: -wholeLines.y
                                width: well.width
                                height: well.height
                                // The room above clips instead, at whole lines.
                                clip: false
                                widget: root.screen.chatMessageParent
                                emptyText: "No lines yet. Say hello to the galaxy."
                                spacing: 0
                                // Lines come and go all evening: their items are kept for the next.
                                reuseItems: true
                                delegate: Line { rowWidth: lines.rowWidth }

                                onMovementEnded: wholeLines.settle()
                                // The wheel moves the list without a movement; it comes to rest a moment after.
                                onContentYChanged: {
                                    wholeLines.gather()
                                    if (!moving && !settling.gliding)
                                        resting.restart()
                                }
                                onContentHeightChanged: wholeLines.gather()
                                onHeightChanged: wholeLines.gather()
                                onCountChanged: wholeLines.gather()
                                Timer { id: resting; interval: 150; onTriggered: wholeLines.settle() }
                                SpanSettle { id: settling; view: lines; active: false }
                            }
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
                    // The list shows only whole names.
                    WholeRows {
                        id: onlinePlace

                        view: online

                        UiList {
                            id: online
                            width: onlinePlace.width
                            height: onlinePlace.height
                            widget: root.screen.playerOnlineParent
                            emptyText: "Nobody else is online."
                            spacing: 0
                            delegate: Line { rowWidth: online.rowWidth }
                        }
                    }
                }
                GridLayout {
                    id: side
                    visible: root.beside
                    Layout.alignment: Qt.AlignTop
                    columns: 1
                    rowSpacing: 0
                }
            }
            GridLayout {
                id: inputRow
                Layout.row: 2
                Layout.fillWidth: true
                visible: !root.compact
                columnSpacing: Theme.tight
            }
        }
    }
}
