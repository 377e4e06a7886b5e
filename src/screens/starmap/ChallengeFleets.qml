pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    // Every row is as high as its picture or its buttons, so that the list can show whole rows only.
    readonly property int rowPadding: Theme.phone ? Theme.slip : Theme.gap
    readonly property int rowHeight: Math.max(96, Theme.touch) + 2 * rowPadding
    readonly property int rowStep: rowHeight + list.spacing

    title: "Challenge Fleets"
    closeButton: screen.close
    maximumWidth: 1600

    RowLayout {
        spacing: Theme.gap

        // The list is as tall as the whole rows that its room holds, and comes to rest on a row's edge.
        Item {
            id: room

            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitWidth: list.implicitWidth
            implicitHeight: root.rowStep

            UiList {
                id: list
                width: parent.width
                height: settler.wholeHeight(room.height, spacing)
                widget: root.screen.entries

                RowSettle { id: settler; view: list; step: root.rowStep }

                delegate: Card {
                    id: entry

                    required property var row

                    width: list.rowWidth
                    height: root.rowHeight
                    padding: root.rowPadding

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
        }
        // Shown once the server has told how many challenges are left.
        Card {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 250
            visible: root.screen.limitText.source !== ""
            padding: Theme.pad

            UiParagraph { widget: root.screen.limitText; horizontalAlignment: Text.AlignHCenter }
            UiButton { Layout.fillWidth: true; widget: root.screen.reset; text: "Reset Limit" }
        }
    }
}
