pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Missions"
    closeButton: screen.close
    maximumWidth: 1400

    component Entry: Card {
        id: entry

        required property var row

        widget: row.self

        RowLayout {
            // The phone's taller card keeps its text in the middle.
            Layout.fillHeight: Theme.phone
            spacing: Theme.gap

            UiImage { widget: entry.row.tickbox; size: 44 }
            ColumnLayout {
                spacing: 2

                UiLabel { Layout.fillWidth: true; widget: entry.row.titleText; font.weight: Font.DemiBold }
                UiLabel { Layout.fillWidth: true; widget: entry.row.descText; tone: Theme.muted; wrapMode: Text.Wrap; font.pixelSize: Theme.small }
            }
        }
    }

    UiTabs { widget: root.screen.tabs }
    UiColumn {
        Layout.fillHeight: true
        widget: root.screen.missionsPanel

        UiLabel { widget: root.screen.dailyPiratesText; tone: Theme.accent }
        WholeRowGrid {
            id: grid

            list: root.screen.missionRows
            minimumCellWidth: 600
            // On a phone the larger letters need a taller card, and the card is as tall as a finger.
            naturalCellHeight: Theme.phone ? 136 : 86
            under: Theme.gap

            delegate: Entry {
                width: grid.cellWidth - Theme.gap
                height: grid.cellHeight - Theme.gap
            }
        }
    }
    UiColumn {
        Layout.fillHeight: true
        widget: root.screen.campaignPanel

        UiList {
            id: chapters
            widget: root.screen.chapterRows

            // A chapter not yet offered takes no room, so that the list does not scroll into a blank band.
            delegate: Entry { width: chapters.rowWidth; height: visible ? implicitHeight : 0 }
        }
    }
}
