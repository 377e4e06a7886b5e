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
    HelpMark { Layout.alignment: Qt.AlignRight; widget: root.screen.help }
}
