pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Chat Options"
    closeButton: screen.close
    // On a phone the channels stand in two columns, so that the dialog fits its room and nothing in it scrolls.
    panelWidth: Theme.phone ? 1500 : 1100

    RowLayout {
        Layout.preferredHeight: Theme.phone ? root.contentRoom : -1
        spacing: Theme.pad

        Card {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: Theme.phone ? 780 : 440
            padding: Theme.phone ? Theme.gap : Theme.pad

            Heading { text: "Channels shown" }
            GridLayout {
                columns: Theme.phone ? 2 : 1
                columnSpacing: Theme.pad
                rowSpacing: Theme.gap

                UiRepeater {
                    widget: root.screen.channels

                    RowLayout {
                        id: channel

                        required property var row

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        spacing: Theme.gap

                        UiToggle { widget: channel.row.shown }
                        UiLabel { Layout.fillWidth: true; widget: channel.row.channelName }
                        UiButton { implicitWidth: Theme.phone ? 140 : 110; widget: channel.row.capsule; text: "Colour" }
                    }
                }
            }
            Rule {}
            // Clear of the channels' controls by more than a finger's slip on a phone.
            UiButton { Layout.fillWidth: true; Layout.topMargin: Theme.phone ? Theme.gap : 0; widget: root.screen.clear; glyph: "trash"; text: "Clear all chat"; danger: true }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: Theme.gap

            UiColumn {
                widget: root.screen.blockListPanel

                Heading { text: "Block list" }
                Caption {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    color: Theme.muted
                    font.pixelSize: Theme.small
                    text: "Lines and trade requests from these players never reach you. Names must match exactly."
                }
                RowLayout {
                    UiInput { Layout.fillWidth: true; widget: root.screen.blockNameInput; placeholderText: "Player name" }
                    UiButton { widget: root.screen.block; glyph: "block"; text: "Block" }
                    UiButton { widget: root.screen.unblock; text: "Unblock" }
                }
                Card {
                    id: blocked

                    Layout.fillWidth: true
                    Layout.fillHeight: Theme.phone
                    Layout.preferredHeight: Theme.phone ? -1 : 220

                    UiScroll {
                        UiParagraph { widget: root.screen.blockedNamesText }
                    }
                    EmptyNote {
                        parent: blocked
                        visible: root.screen.blockedNamesText.text === ""
                        text: "Nobody is blocked."
                    }
                }
            }
            UiColumn {
                widget: root.screen.pickerPanel

                UiLabel { widget: root.screen.pickerTitle; font.pixelSize: Theme.large }
                UiColorPicker { Layout.fillWidth: true; widget: root.screen.chatColorPicker }
                RowLayout {
                    Spacer {}
                    UiButton { widget: root.screen.cancel; text: "Cancel" }
                    UiButton { widget: root.screen.apply; text: "Apply"; primary: true }
                }
            }
        }
    }
}
