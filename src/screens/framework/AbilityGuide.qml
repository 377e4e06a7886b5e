import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Ability Guide"
    closeButton: screen.close

    // The guide shows only whole rows of cards.
    WholeRows {
        id: place

        view: scroll
        rows: scroll.body

        UiScroll {
            id: scroll

            width: place.width
            height: place.height

            Caption {
                Layout.fillWidth: true
                text: "In battle, select one of your ships, tap an ability, then tap its target"
            }
            GridLayout {
                columns: 3
                rowSpacing: Theme.gap
                columnSpacing: Theme.gap

                UiRepeater {
                    widget: root.screen.abilities

                    Card {
                        id: ability

                        required property var row

                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        Layout.minimumHeight: 250
                        padding: Theme.gap + Theme.tight

                        RowLayout {
                            spacing: Theme.gap

                            UiImage { widget: ability.row.icon; size: 80 }
                            ColumnLayout {
                                spacing: 0

                                UiLabel { Layout.fillWidth: true; widget: ability.row.title; font.pixelSize: Theme.large; tone: Theme.accent }
                                UiLabel { Layout.fillWidth: true; widget: ability.row.carriers; font.pixelSize: Theme.small; tone: Theme.muted }
                            }
                            UiLabel { widget: ability.row.cost; font.pixelSize: Theme.small; tone: Theme.info }
                        }
                        UiParagraph { Layout.fillHeight: true; widget: ability.row.effect }
                    }
                }
            }
        }
    }
}
