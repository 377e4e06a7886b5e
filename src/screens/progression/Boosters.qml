pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Boosters"
    closeButton: screen.close
    panelWidth: 1000

    UiRepeater {
        widget: root.screen.rows

        delegate: Card {
            id: booster

            required property var row

            Layout.fillWidth: true

            RowLayout {
                spacing: Theme.gap

                UiImage { widget: booster.row.icon; size: 72 }
                ColumnLayout {
                    spacing: 2

                    UiLabel { Layout.fillWidth: true; widget: booster.row.nameText; font.pixelSize: Theme.large; font.weight: Font.DemiBold }
                    UiLabel { Layout.fillWidth: true; widget: booster.row.descText; tone: Theme.muted; wrapMode: Text.Wrap }
                }
                Icon { sprite: "Icons/Signs/timer"; size: 30 }
                UiLabel { Layout.preferredWidth: 140; widget: booster.row.minutes; tone: Theme.accent }
                UiButton { widget: booster.row.buy; glyph: "bolt"; text: "Buy"; primary: true }
            }
        }
    }
    Card {
        Layout.fillWidth: true
        widget: root.screen.videoOffer

        RowLayout {
            spacing: Theme.gap

            Icon { sprite: "Icons/Ui/video"; size: 72; tint: Theme.accent }
            ColumnLayout {
                spacing: 2

                Caption { Layout.fillWidth: true; text: "Rewarded Video"; font.pixelSize: Theme.large; font.weight: Font.DemiBold }
                Caption { Layout.fillWidth: true; text: "Watch a short video advert to the end for a reward."; color: Theme.muted; wrapMode: Text.Wrap }
            }
            UiButton { widget: root.screen.watchVideo; glyph: "video"; text: "Watch"; primary: true }
        }
    }
    HelpMark { Layout.alignment: Qt.AlignRight; widget: root.screen.help }
}
