pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaryne

DialogFrame {
    id: root

    title: "Consumables Distribution"
    closeButton: screen.close
    // Wider on a phone, where the larger letters would cut the consumables' names.
    panelWidth: Theme.phone ? 1400 : 1100

    RowLayout {
        id: tourism

        spacing: Theme.gap

        Caption { text: "Tourism" }
        UiBar { Layout.fillWidth: true; implicitHeight: 18; widget: root.screen.planetTourismLevelBar }
        UiLabel { widget: root.screen.taxBonus }
        HelpMark { widget: root.screen.help }
    }
    // On a phone the rows scroll between the tourism bar and the button, which stay in sight, and show only whole
    // rows; on a desktop all of them fit.
    WholeRows {
        id: place

        Layout.fillHeight: false
        Layout.preferredHeight: Theme.phone ? Math.min(entries.implicitHeight, root.contentRoom - tourism.height
                                                       - applyToAll.height - 2 * (Theme.pad - Theme.tight))
                                            : entries.implicitHeight
        view: scroller
        rows: entries

        Flickable {
            id: scroller

            width: place.width
            height: place.height
            contentWidth: width
            contentHeight: entries.implicitHeight
            interactive: contentHeight > height + 1
            clip: interactive
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: ScrollThumb { visible: scroller.interactive }

            ScrollHandling { view: scroller; enabled: scroller.interactive && ScrollFeel.sensitivity > 0 }
            GridLayout {
                id: entries

                width: scroller.width - (scroller.interactive ? 16 : 0)
                columns: 2
                columnSpacing: Theme.gap
                rowSpacing: Theme.tight

                UiRepeater {
                    widget: root.screen.entries

                    delegate: Card {
                        id: entry

                        required property var row

                        Layout.fillWidth: true
                        Layout.preferredWidth: Theme.phone ? 1 : -1

                        RowLayout {
                            spacing: Theme.gap

                            UiImage { widget: entry.row.icon; size: 44 }
                            UiLabel { Layout.fillWidth: true; widget: entry.row.nameText }
                            Caption { text: "In stock"; color: Theme.muted; font.pixelSize: Theme.small }
                            UiImage { widget: entry.row.availableCheckbox; size: 34 }
                            UiToggle { widget: entry.row.distributedToggle; text: "Hand out" }
                        }
                    }
                }
            }
        }
    }
    UiButton { id: applyToAll; Layout.alignment: Qt.AlignRight; widget: root.screen.applyToAll; text: "Apply to All Planets" }
}
