import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Battle Guide"
    closeButton: screen.close
    panelWidth: 1240

    readonly property string layoutText: "Ships fire by themselves. You win by choosing where each ship stands and when it uses its ability: tap one of your ships, tap its ability, then tap the target."
    readonly property string rowsText: "The front row deals and takes 10% more damage, the back row 10% less, the middle row neither. The next pages show the ships that carry each ability."
    // The room of a page above the page buttons, so that the dialog need not scroll: on a phone all of it, on a
    // desktop as much as the page wants.
    readonly property real pageRoom: Math.max(320, contentRoom - pager.implicitHeight - (Theme.pad - Theme.tight))
    readonly property real pageHeight: Theme.phone ? pageRoom : Math.min(620, pageRoom)

    // How a battle is laid out: two fleets of three rows each, face to face.
    component Fleets: RowLayout {
        spacing: Theme.pad

        Repeater {
            model: [
                { side: "Your fleet", rows: ["Back", "Middle", "Front"], tone: Theme.info },
                { side: "Enemy fleet", rows: ["Front", "Middle", "Back"], tone: Theme.bad }
            ]

            Card {
                id: fleet

                required property var modelData

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1

                Heading { text: fleet.modelData.side; color: fleet.modelData.tone }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: Theme.gap

                    Repeater {
                        model: fleet.modelData.rows.map(row => ({ row: row, tone: fleet.modelData.tone }))

                        ColumnLayout {
                            id: column

                            required property var modelData

                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            spacing: Theme.tight

                            Repeater {
                                model: [column.modelData, column.modelData, column.modelData, column.modelData]

                                Rectangle {
                                    id: cell

                                    required property var modelData

                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                    radius: Theme.radius
                                    color: Theme.well
                                    border.color: modelData.row === "Front" ? Theme.accent : Theme.border
                                    border.width: 2

                                    Icon {
                                        anchors.centerIn: parent
                                        sprite: "Icons/Ui/shield"
                                        size: Math.min(34, cell.height - 8)
                                        tint: cell.modelData.tone
                                    }
                                }
                            }
                            Caption {
                                Layout.alignment: Qt.AlignHCenter
                                text: column.modelData.row
                                color: column.modelData.row === "Front" ? Theme.accent : Theme.muted
                                font.pixelSize: Theme.small
                            }
                        }
                    }
                }
            }
        }
    }

    // The text above and below the fleets.
    ColumnLayout {
        readonly property WidgetState widget: root.screen.fullImageMode

        Layout.fillWidth: true
        Layout.preferredHeight: root.pageHeight
        visible: widget.shown && !Theme.phone
        spacing: Theme.gap

        // The texts keep the height of their lines, and the fleets take the rest.
        Caption {
            Layout.fillWidth: true
            Layout.minimumHeight: implicitHeight
            Layout.maximumHeight: implicitHeight
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            text: root.layoutText
        }
        Fleets {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Caption {
            Layout.fillWidth: true
            Layout.minimumHeight: implicitHeight
            Layout.maximumHeight: implicitHeight
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            color: Theme.muted
            text: root.rowsText
        }
    }
    // On a phone, whose dialog is too low for the text above and below, the text scrolls beside the fleets.
    RowLayout {
        readonly property WidgetState widget: root.screen.fullImageMode

        Layout.fillWidth: true
        Layout.preferredHeight: root.pageHeight
        visible: widget.shown && Theme.phone
        spacing: Theme.pad

        UiScroll {
            Layout.preferredWidth: 3
            prose: true

            Caption {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                text: root.layoutText
            }
            Caption {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                color: Theme.muted
                text: root.rowsText
            }
        }
        Fleets {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 4
        }
    }
    // On a phone the page takes the dialog's room above the page buttons, so that the dialog need not scroll and
    // its text scrolls beside the pictures.
    RowLayout {
        readonly property WidgetState widget: root.screen.imageTextMode

        Layout.fillWidth: true
        Layout.preferredHeight: root.pageHeight
        visible: widget.shown
        spacing: Theme.pad

        UiScroll {
            Layout.preferredWidth: 3
            prose: true
            UiParagraph { widget: root.screen.imageCompanionText }
        }
        ColumnLayout {
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            spacing: Theme.gap

            Repeater {
                model: [
                    { picture: root.screen.topImage, caption: root.screen.topImageText },
                    { picture: root.screen.bottomImage, caption: root.screen.bottomImageText }
                ]

                Card {
                    id: card

                    required property var modelData

                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    UiImage { Layout.alignment: Qt.AlignHCenter; widget: card.modelData.picture; size: Theme.phone ? 90 : 150 }
                    UiLabel {
                        Layout.fillWidth: true
                        widget: card.modelData.caption
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                        tone: Theme.accent
                    }
                }
            }
        }
    }
    RowLayout {
        id: pager
        spacing: Theme.gap

        UiButton { widget: root.screen.last; glyph: "left"; text: "Back" }
        UiLabel { Layout.fillWidth: true; widget: root.screen.pageText; horizontalAlignment: Text.AlignHCenter; tone: Theme.muted }
        UiButton { widget: root.screen.next; glyph: "right"; text: "Next"; primary: true }
    }
}
