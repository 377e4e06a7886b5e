pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaryne

ScreenFrame {
    id: root

    // Room that the scroll bars take beside and below the tree, so that they never cross a card.
    readonly property int thumbRoom: 18
    // Tiles widen so that the view holds whole columns: none is cut at the right edge. A phone's larger letters take
    // wider tiles, whose texts then wrap less, so that a row of cards fits its short room.
    readonly property int columnsInView: Math.max(1, Math.floor((perkTree.width + Theme.gap) / ((Theme.phone ? 340 : 270) + Theme.gap)))
    readonly property real tileWidth: Math.floor((perkTree.width + Theme.gap) / columnsInView - Theme.gap)
    // Every row of perks is as tall as the tallest, and the rows that the tree's room holds share what is left of it,
    // so that the last whole row ends at the room's foot with no band empty under it. A tree that fits its room
    // whole grows its rows by half at most.
    readonly property var naturalRows: {
        let tallest = 0, count = 0
        for (let i = 0; i < tree.children.length; ++i) {
            const height = tree.children[i].implicitHeight
            tallest = Math.max(tallest, height)
            count += height > 0 ? 1 : 0
        }
        return [tallest, count]
    }
    readonly property real rowHeight: {
        const [natural, count] = naturalRows
        const across = place.height + tree.spacing
        const rows = Math.min(count, Math.floor(across / (natural + tree.spacing)))
        if (rows <= 0)
            return natural
        const shared = Math.max(natural, Math.floor(across / rows) - tree.spacing)
        return rows < count ? shared : Math.min(shared, Math.floor(natural * 1.5))
    }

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
    // The requirements head the columns and go sideways with them. The scroll bars run beside and below the tree,
    // never across its cards, and the tree shows only whole rows.
    Item {
        id: treePlace

        Layout.fillWidth: true
        Layout.fillHeight: true

        Flickable {
            id: heads

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: root.thumbRoom
            height: requirements.implicitHeight
            contentWidth: requirements.implicitWidth
            contentX: perkTree.contentX
            interactive: false
            clip: true

            Row {
                id: requirements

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
        }
        ScrollThumb {
            id: across

            orientation: Qt.Horizontal
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: root.thumbRoom
            y: place.y + place.shownHeight + 4
        }
        ScrollThumb {
            id: down

            orientation: Qt.Vertical
            anchors.top: place.top
            anchors.right: parent.right
            height: place.shownHeight
        }
        WholeRows {
            id: place

            anchors.top: heads.bottom
            anchors.topMargin: heads.height > 0 ? Theme.gap : 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: root.thumbRoom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: root.thumbRoom
            view: perkTree
            rows: tree

            Flickable {
                id: perkTree

                width: place.width
                height: place.height
                contentWidth: tree.implicitWidth
                contentHeight: tree.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                T.ScrollBar.horizontal: across
                T.ScrollBar.vertical: down

                ScrollHandling { view: perkTree }
                // A drag or flick comes to rest on a column's edge.
                onMovementEnded: {
                    const step = root.tileWidth + Theme.gap
                    contentX = Math.min(Math.max(0, contentWidth - width), Math.round(contentX / step) * step)
                }
                ColumnLayout {
                    id: tree
                    spacing: Theme.gap

                    UiRepeater {
                        widget: root.screen.rows

                        delegate: ColumnLayout {
                            id: perkRow

                            required property var row

                            Layout.preferredHeight: root.rowHeight
                            spacing: Theme.tight

                            UiLabel { widget: perkRow.row.nameText; tone: Theme.accent; font.weight: Font.DemiBold; font.capitalization: Font.AllUppercase; font.letterSpacing: 1.5 }
                            // Every card of a row is as tall as the row, whose longest text shows whole.
                            RowLayout {
                                Layout.fillHeight: true
                                spacing: Theme.gap

                                UiRepeater {
                                    widget: perkRow.row.tiles

                                    delegate: Card {
                                        id: tile

                                        required property var row

                                        Layout.preferredWidth: root.tileWidth
                                        Layout.fillHeight: true
                                        widget: row.self

                                        RowLayout {
                                            id: marks

                                            UiImage { widget: tile.row.iconImage; size: Theme.phone ? 48 : 64 }
                                            Item { Layout.fillWidth: true }
                                            UiImage { widget: tile.row.perk1Image; size: 26 }
                                            UiImage { widget: tile.row.perk2Image; size: 26 }
                                            UiImage { widget: tile.row.perk3Image; size: 26 }
                                        }
                                        // The perk's text sets its title at three times the size of the body.
                                        Item {
                                            id: words

                                            Layout.fillWidth: true
                                            Layout.fillHeight: true
                                            // On a phone the card keeps no room beyond its text, so that a row fits its short room.
                                            implicitHeight: Math.max(Theme.phone ? 0 : 90, description.implicitHeight / 3)

                                            UiLabel {
                                                id: description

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
                                        // On a phone the button stands beside the stars, so that a row of cards fits its short
                                        // room.
                                        UiButton {
                                            parent: Theme.phone ? marks : words.parent
                                            Layout.fillWidth: !Theme.phone
                                            widget: tile.row.upgrade
                                            glyph: "plus"
                                            text: Theme.phone ? "" : "Upgrade"
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
