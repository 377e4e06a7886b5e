pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenLayout {
    id: root

    readonly property int buttonHeight: 104
    // A row of buttons and the room under it: where the buttons scroll, they go by whole rows.
    readonly property int rowStep: buttonHeight + Theme.tight

    Panel {
        id: panel

        // What the panel must give up to fit under the top strip, in whole rows of buttons, so that the rows on
        // view are whole.
        readonly property real room: root.height - y - Theme.gap
        readonly property real cut: Math.ceil(Math.max(0, implicitHeight - room - 0.5) / root.rowStep) * root.rowStep

        x: Theme.gap
        y: Theme.topBar + Theme.gap
        width: 540
        height: implicitHeight - cut

        TitleBar { title: "Corporation"; titleLabel: root.screen.title; closeButton: root.screen.close; fontSize: Theme.large + 3 }
        // On a phone the levels, whose helps take a finger each, leave too little room for the rest: all of it
        // scrolls, and what stands above the buttons is as tall as whole rows of them, so that the view shows it
        // whole, or whole rows of buttons.
        PhoneScroll {
            id: body

            RowSettle { view: body; step: root.rowStep; start: header.height + body.spacing; enabled: body.scrolls }

            Item {
                id: header

                Layout.fillWidth: true
                Layout.fillHeight: false
                implicitWidth: head.implicitWidth
                implicitHeight: Theme.phone ? Math.ceil((head.implicitHeight + body.spacing) / root.rowStep) * root.rowStep - body.spacing
                                            : head.implicitHeight

                ColumnLayout {
                    id: head

                    width: parent.width
                    spacing: Theme.gap

                    UiLevels { levels: root.screen.levels; paired: Theme.phone }
                    // The caption stands above, so that each choice has half the panel and its longest name shows
                    // whole.
                    Caption { text: "Trackers"; color: Theme.muted; font.pixelSize: Theme.small }
                    RowLayout {
                        spacing: Theme.tight

                        UiDropdown { Layout.fillWidth: true; Layout.preferredWidth: 1; widget: root.screen.trackerOneDropdown }
                        UiDropdown { Layout.fillWidth: true; Layout.preferredWidth: 1; widget: root.screen.trackerTwoDropdown }
                    }
                }
            }
            UiScroll {
                id: buttons

                RowSettle { view: buttons; step: root.rowStep }

                // On a phone, whose letters are larger, two to a row, so that the longest caption shows whole.
                Grid {
                    id: grid

                    columns: Theme.phone ? 2 : 3
                    spacing: Theme.tight

                    UiRepeater {
                        widget: root.screen.buttons

                        UiButton {
                            id: hubButton

                            required property var row

                            widget: hubButton.row.button
                            // On a phone the row takes the width, clear of the scroll bar.
                            implicitWidth: Theme.phone ? Math.floor((buttons.width - 16 - (grid.columns - 1) * Theme.tight) / grid.columns) : 160
                            implicitHeight: root.buttonHeight
                            stacked: true
                        }
                    }
                }
            }
        }
    }
}
