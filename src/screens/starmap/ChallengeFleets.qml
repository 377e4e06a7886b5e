pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Challenge Fleets"
    closeButton: screen.close
    maximumWidth: 1600

    RowLayout {
        spacing: Theme.gap

        UiList {
            id: list
            widget: root.screen.entries

            delegate: Card {
                id: entry

                required property var row

                width: list.rowWidth
                padding: Theme.phone ? Theme.slip : Theme.gap

                RowLayout {
                    spacing: Theme.gap

                    UiImage { widget: entry.row.icon; size: 96 }
                    ColumnLayout {
                        UiLabel { Layout.fillWidth: true; widget: entry.row.nameText; font.pixelSize: Theme.large }
                        RowLayout {
                            UiLabel { widget: entry.row.levelReqText; tone: Theme.muted }
                            UiRow {
                                widget: entry.row.completeCheck
                                spacing: 2

                                Icon { sprite: "Icons/Ui/check"; tint: Theme.good; size: 26 }
                                Caption { text: "Beaten"; color: Theme.good }
                            }
                        }
                    }
                    UiImage { widget: entry.row.rewardIcon; size: 60 }
                    UiLabel { Layout.preferredWidth: 300; widget: entry.row.rewardText; wrapMode: Text.Wrap }
                    UiButton { widget: entry.row.view; glyph: "eye"; text: "View" }
                    // On a phone the fight stands a finger's slip from the view and from the rows around.
                    UiButton {
                        Layout.leftMargin: Theme.phone ? Theme.slip - Theme.gap : 0
                        widget: entry.row.fight
                        text: "Fight"
                        danger: true
                    }
                }
            }
        }
        Card {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 250
            padding: Theme.pad

            UiParagraph { widget: root.screen.limitText; horizontalAlignment: Text.AlignHCenter }
            UiButton { Layout.fillWidth: true; widget: root.screen.reset; text: "Reset Limit" }
        }
    }
}
