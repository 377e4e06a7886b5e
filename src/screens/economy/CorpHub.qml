import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenLayout {
    id: root

    Panel {
        x: Theme.gap
        y: Theme.topBar + Theme.gap
        width: 540
        height: Math.min(implicitHeight, root.height - y - Theme.gap)

        TitleBar { title: "Corporation"; titleLabel: root.screen.title; closeButton: root.screen.close; fontSize: Theme.large + 3 }
        // On a phone the levels, whose helps take a finger each, leave too little room for the rest: all of it scrolls.
        PhoneScroll {
            UiLevels { levels: root.screen.levels }
            // The caption stands above, so that each choice has half the panel and its longest name shows whole.
            Caption { text: "Trackers"; color: Theme.muted; font.pixelSize: Theme.small }
            RowLayout {
                spacing: Theme.tight

                UiDropdown { Layout.fillWidth: true; Layout.preferredWidth: 1; widget: root.screen.trackerOneDropdown }
                UiDropdown { Layout.fillWidth: true; Layout.preferredWidth: 1; widget: root.screen.trackerTwoDropdown }
            }
            UiScroll {
                Grid {
                    columns: 3
                    spacing: Theme.tight

                    UiRepeater {
                        widget: root.screen.buttons

                        UiButton {
                            required property var row

                            widget: row.button
                            implicitWidth: 160
                            implicitHeight: 104
                            stacked: true
                        }
                    }
                }
            }
        }
    }
}
