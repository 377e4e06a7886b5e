pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

// Down the left edge, under the panel of the viewed body; on a phone, in the bottom strip right of the dock.
ScreenLayout {
    id: root

    // Right of the dock's two rows of five on a phone, or of the star map's search.
    readonly property int phoneX: (Theme.overMap ? Theme.mapSearchRight : Theme.dockRight) + Theme.gap
    // What stands in the bottom right corner: the chat, or the star map's panel of the selected fleet.
    readonly property int cornerWidth: Theme.overMap ? 420 : Theme.chatWidth
    // A fleet's row; on a phone the bar shows two of them, as high as the dock, and scrolls through the rest.
    readonly property int rowHeight: Math.max(52, Theme.finger)

    Panel {
        x: Theme.phone ? root.phoneX : Theme.gap
        y: Theme.phone ? parent.height - Theme.gap - height : 460
        // On a phone, up to a gap short of the corner's panel, so that the two read apart.
        width: Theme.phone ? Math.min(320, parent.width - root.cornerWidth - 2 * Theme.gap - x) : 300
        widget: root.screen.bar
        padding: Theme.tight
        spacing: Theme.tight

        RowLayout {
            // The phone's narrow bar has no room for spaced capitals.
            Heading {
                Layout.fillWidth: true
                text: "Quick Select"
                font.capitalization: Theme.phone ? Font.MixedCase : Font.AllUppercase
                font.letterSpacing: Theme.phone ? 0 : 1.5
            }
            UiButton { widget: root.screen.hide; glyph: "left"; flat: true; implicitWidth: Math.max(48, Theme.finger); implicitHeight: Math.max(44, Theme.finger) }
        }
        // The scroll bar that many fleets bring stands in the panel's margin, so that the names keep its room.
        PhoneScroll {
            Layout.rightMargin: Theme.phone ? -Theme.tight : 0
            Layout.fillHeight: false
            Layout.preferredHeight: Theme.phone ? Math.min(implicitHeight, 2 * root.rowHeight + Theme.tight) : implicitHeight
            visible: root.screen.fleets.count > 0
            spacing: Theme.tight

            UiRepeater {
                widget: root.screen.fleets

                RowLayout {
                    id: fleet

                    required property var row

                    spacing: Theme.tight

                    // On a phone, whose bar is narrow, the name of a fleet that is not selected is its select button.
                    UiLabel {
                        Layout.fillWidth: true
                        Layout.leftMargin: Theme.tight
                        visible: widget.shown && !(Theme.phone && fleet.row.selectButton.shown)
                        widget: fleet.row.fleetNameText
                    }
                    UiButton {
                        id: select

                        Layout.fillWidth: Theme.phone
                        widget: fleet.row.selectButton
                        horizontalPadding: Theme.tight
                        verticalPadding: 2
                        implicitWidth: Theme.phone ? implicitContentWidth + leftPadding + rightPadding : root.rowHeight
                        implicitHeight: root.rowHeight

                        // A tick, or on a phone the name, which takes two lines where one is too short for it. It
                        // breaks only between words: where a word is wider than the button, the name keeps to one
                        // line and ends in an ellipsis, as it does where two lines are too few.
                        contentItem: Item {
                            implicitWidth: Theme.phone ? name.implicitWidth : tick.width
                            implicitHeight: Theme.phone ? name.implicitHeight : tick.height

                            Icon { id: tick; anchors.centerIn: parent; visible: !Theme.phone; sprite: "Icons/Ui/check"; size: select.iconSize; tint: select.ink }
                            Caption {
                                id: name

                                readonly property bool wordsFit: width > 0 && text.split(/\s+/).every(word => words.advanceWidth(word) <= width)

                                anchors.fill: parent
                                visible: Theme.phone
                                text: Theme.phone ? fleet.row.fleetNameText.text : ""
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: wordsFit ? Text.WordWrap : Text.NoWrap
                                maximumLineCount: wordsFit ? 2 : 1
                                lineHeight: 0.85
                                color: select.ink
                                font.pixelSize: Math.max(select.fontSize, Theme.letter)
                                font.weight: Font.Medium

                                FontMetrics { id: words; font: name.font }
                            }
                        }
                    }
                    UiButton { widget: fleet.row.view; glyph: "eye"; implicitWidth: root.rowHeight; implicitHeight: root.rowHeight }
                }
            }
        }
        Caption {
            Layout.fillWidth: true
            visible: root.screen.fleets.count === 0
            text: "Tick Quick Select on a fleet's screen to keep it here."
            wrapMode: Text.Wrap
            color: Theme.muted
            font.pixelSize: Theme.small
        }
    }
    UiButton {
        x: Theme.phone ? root.phoneX : 0
        y: Theme.phone ? parent.height - Theme.gap - height : 460
        widget: root.screen.enableTab
        glyph: "right"
        implicitWidth: Math.max(48, Theme.finger)
        implicitHeight: 80
    }
}
