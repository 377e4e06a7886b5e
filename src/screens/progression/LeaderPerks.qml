pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaryne

ScreenFrame {
    id: root

    readonly property int tileWidth: 270

    title: "Leader Perks"
    titleLabel: screen.perkScreenTitleText
    closeButton: screen.close
    tools: [
        Caption { text: "Level" },
        UiLabel { widget: root.screen.perkScreenLevelText; tone: Theme.accent },
        Caption { Layout.leftMargin: Theme.gap; text: "Unspent points" },
        UiLabel { Layout.rightMargin: Theme.gap; widget: root.screen.perkScreenUnspentText; tone: Theme.accent },
        UiButton { widget: root.screen.resetPoints; glyph: "refresh"; text: "Reset Points" },
        HelpMark { widget: root.screen.help }
    ]

    UiLabel { widget: root.screen.commOnly; tone: Theme.muted }
    UiLabel { widget: root.screen.repOnly; tone: Theme.muted }
    Flickable {
        id: perkTree

        Layout.fillWidth: true
        Layout.fillHeight: true
        contentWidth: tree.implicitWidth
        contentHeight: tree.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.horizontal: ScrollThumb {}
        T.ScrollBar.vertical: ScrollThumb {}

        ScrollHandling { view: perkTree }
        ColumnLayout {
            id: tree
            spacing: Theme.gap

            Row {
                spacing: Theme.gap

                UiRepeater {
                    widget: root.screen.requirements

                    delegate: UiLabel {
                        required property var row

                        width: root.tileWidth
                        widget: row.text
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        tone: Theme.muted
                        font.pixelSize: Theme.small
                    }
                }
            }
            UiRepeater {
                widget: root.screen.rows

                delegate: ColumnLayout {
                    id: perkRow

                    required property var row

                    spacing: Theme.tight

                    UiLabel { widget: perkRow.row.nameText; tone: Theme.accent; font.weight: Font.DemiBold; font.capitalization: Font.AllUppercase; font.letterSpacing: 1.5 }
                    Row {
                        spacing: Theme.gap

                        UiRepeater {
                            widget: perkRow.row.tiles

                            delegate: Card {
                                id: tile

                                required property var row

                                width: root.tileWidth
                                height: 280
                                widget: row.self

                                RowLayout {
                                    UiImage { widget: tile.row.iconImage; size: 64 }
                                    Item { Layout.fillWidth: true }
                                    UiImage { widget: tile.row.perk1Image; size: 26 }
                                    UiImage { widget: tile.row.perk2Image; size: 26 }
                                    UiImage { widget: tile.row.perk3Image; size: 26 }
                                }
                                // The perk's text sets its title at three times the size of the body.
                                Item {
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                    clip: true

                                    UiLabel {
                                        width: parent.width * 3
                                        scale: 1 / 3
                                        transformOrigin: Item.TopLeft
                                        widget: tile.row.descText
                                        wrapMode: Text.Wrap
                                        elide: Text.ElideNone
                                        lineHeight: 0.9
                                        font.pixelSize: 3 * Theme.small
                                    }
                                }
                                UiButton { Layout.fillWidth: true; widget: tile.row.upgrade; glyph: "plus"; text: "Upgrade" }
                            }
                        }
                    }
                }
            }
        }
    }
}
