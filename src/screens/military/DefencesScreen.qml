pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Defences"
    closeButton: root.screen.close
    maximumWidth: 1700

    tools: UiButton { widget: root.screen.inventory; glyph: "flag"; text: "All Land Units" }
    // The offers scroll in a view of their own. A phone's screen holds little more than the slots: there the
    // stationed units scroll with the offers, their rows whole alike.
    Component.onCompleted: {
        const scrolled = Theme.phone ? [stationedHeading, stationed, buildHeading, offers] : [buildHeading, offers]
        for (const item of scrolled)
            item.parent = sections
    }

    Heading { id: stationedHeading; text: "Stationed here" }
    GridLayout {
        id: stationed

        Layout.alignment: Qt.AlignHCenter
        columns: 6
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        UiRepeater {
            widget: root.screen.landUnitSlotsArray

            // On a phone every slot takes the size of one with buttons, which grows for a finger.
            UiLandUnitSlot {
                required property var row
                Layout.preferredWidth: Theme.phone ? widthWithButtons : -1
                Layout.preferredHeight: Theme.phone ? heightWithButtons : -1
                slot: row
            }
        }
    }
    Heading { id: buildHeading; text: "Build" }
    GridLayout {
        id: offers

        Layout.fillWidth: true
        columns: 4
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        UiRepeater {
            widget: root.screen.offers

            Card {
                id: offer

                required property var row

                // The cards of a row end on one line, their buttons side by side, so that a row scrolled
                // nearly out of sight leaves an even edge rather than the foot of its longest card.
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1

                RowLayout {
                    UiImage { widget: offer.row.icon; size: 64 }
                    ColumnLayout {
                        spacing: 0
                        UiLabel { Layout.fillWidth: true; widget: offer.row.nameText; elide: Text.ElideRight }
                        // On a phone the larger letters take two lines for what a mobile unit can do.
                        UiLabel {
                            Layout.fillWidth: true
                            widget: offer.row.kindText
                            tone: Theme.muted
                            font.pixelSize: Theme.small
                            wrapMode: Theme.phone ? Text.Wrap : Text.NoWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                }
                UiCostList { Layout.fillWidth: true; widget: offer.row.costs }
                Spacer { vertical: true }
                UiButton { Layout.fillWidth: true; widget: offer.row.build; glyph: "plus"; text: "Build" }
            }
        }
    }
    // The offers, and on a phone the stationed units too, show in whole rows.
    WholeRows {
        id: place

        view: build
        rows: sections

        UiScroll {
            id: build

            width: place.width
            height: place.height

            ColumnLayout {
                id: sections

                Layout.fillWidth: true
                spacing: Theme.gap
            }
        }
    }
}
