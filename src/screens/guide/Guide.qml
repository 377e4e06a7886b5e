import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Guide"
    titleLabel: screen.guideTitle
    closeButton: screen.close

    Flow {
        Layout.fillWidth: true
        spacing: Theme.tight

        UiRepeater {
            widget: root.screen.tabs

            UiButton {
                required property var row

                widget: row.button
                fontSize: Theme.small
            }
        }
    }
    Rule {}
    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.pad

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            visible: root.screen.leftBody.shown || root.screen.clickByClickPanel.shown
            spacing: Theme.gap

            Card {
                Layout.fillWidth: true
                widget: root.screen.videoPanel

                Heading { text: "Videos" }
                Caption {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    color: Theme.muted
                    text: "Watch the game explained in a few minutes, or played through from the start."
                }
                RowLayout {
                    spacing: Theme.gap

                    UiButton { Layout.fillWidth: true; widget: root.screen.summaryVideo; text: "Summary Video"; glyph: "link" }
                    UiButton { Layout.fillWidth: true; widget: root.screen.walkthroughVideo; text: "Walkthrough Part 1"; glyph: "link" }
                }
            }
            ColumnLayout {
                readonly property WidgetState widget: root.screen.clickByClickPanel

                Layout.fillWidth: true
                visible: widget.shown
                spacing: Theme.gap

                Caption {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    text: "Each tutorial lays its steps over the game itself: do what it asks, and tap where the ring points."
                }
                GridLayout {
                    Layout.fillWidth: true
                    columns: 2
                    rowSpacing: Theme.gap
                    columnSpacing: Theme.gap

                    UiRepeater {
                        widget: root.screen.tutorials

                        UiButton {
                            required property var row

                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            widget: row.button
                            primary: true
                        }
                    }
                }
            }
            // Each column of a topic rests on a whole line and shows none cut at its foot.
            UiScroll {
                widget: root.screen.leftBody
                prose: true
                UiParagraph { widget: root.screen.leftBody }
            }
        }
        Rectangle {
            readonly property WidgetState widget: root.screen.verticalLine

            Layout.fillHeight: true
            implicitWidth: 1 / Theme.scale
            color: Theme.border
            visible: widget.shown
        }
        UiScroll {
            Layout.preferredWidth: 1
            widget: root.screen.rightBody
            prose: true
            UiParagraph { widget: root.screen.rightBody }
        }
    }
}
