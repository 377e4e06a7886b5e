pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Planets Owned"
    closeButton: screen.close
    tools: [
        UiToggle { Layout.rightMargin: Theme.pad; widget: root.screen.buildingsDisplayed; text: "Buildings" },
        Caption { text: "Sort by" },
        UiDropdown { Layout.rightMargin: Theme.pad; implicitWidth: 260; widget: root.screen.sort },
        UiPager { Layout.rightMargin: Theme.gap; pager: root.screen.pages }
    ]

    component Figure: RowLayout {
        id: figure

        property string label
        required property var value

        spacing: 2

        Caption { text: figure.label; color: Theme.muted; font.pixelSize: Theme.small }
        UiLabel { widget: figure.value; font.pixelSize: Theme.small }
    }

    // The list shows only whole rows.
    WholeRows {
        id: place

        view: list

        UiList {
            id: list

            width: place.width
            height: place.height
            widget: root.screen.rows
            emptyText: "You own no planets yet."

            delegate: Card {
                id: planet

                required property var row

                width: list.rowWidth

                UiTile {
                    Layout.fillWidth: true
                    widget: planet.row.view
                    flat: true
                    padding: 0

                    contentItem: RowLayout {
                        spacing: Theme.gap

                        UiImage { widget: planet.row.planetIcon; size: 84 }
                        // The name and the figures keep their widths, and the spacer takes what is left, so that the
                        // figures stand in the same columns on every row whatever marks the row ends with.
                        ColumnLayout {
                            Layout.fillWidth: false
                            Layout.preferredWidth: 330
                            spacing: 2

                            UiLabel { Layout.fillWidth: true; widget: planet.row.planetNameText; elide: Text.ElideRight; font.pixelSize: Theme.large; font.weight: Font.DemiBold }
                            UiLabel { Layout.fillWidth: true; widget: planet.row.starNameText; elide: Text.ElideRight; tone: Theme.muted }
                        }
                        GridLayout {
                            Layout.fillWidth: false
                            columns: 2
                            columnSpacing: Theme.pad
                            rowSpacing: 2

                            UiLabel { Layout.minimumWidth: 130; widget: planet.row.popText; font.pixelSize: Theme.small }
                            Figure { label: "Empty slots"; value: planet.row.slotsUnusedText }
                            Figure { label: "Land units"; value: planet.row.landUnitCountText }
                            Figure { label: "Fleet"; value: planet.row.fleetNameText }
                            Item { implicitWidth: 1 }
                            Figure { label: "Combat power"; value: planet.row.fleetCPText }
                        }
                        Item { Layout.fillWidth: true }
                        Row {
                            spacing: Theme.tight

                            Repeater {
                                model: planet.row.warnings.model

                                delegate: UiImage {
                                    required property var row

                                    widget: row.icon
                                    size: 40
                                }
                            }
                        }
                        Caption { visible: planet.row.repIcon.shown; text: "Representative"; color: Theme.muted; font.pixelSize: Theme.small }
                        UiImage { widget: planet.row.repIcon; size: 60 }
                    }
                }
                UiRow {
                    widget: planet.row.buildingPanel
                    spacing: 4

                    // The slots in one line; on a phone in two, so that each takes a finger.
                    GridLayout {
                        Layout.fillWidth: true
                        columns: Theme.phone ? 11 : 22
                        columnSpacing: 4
                        rowSpacing: 4

                        Repeater {
                            model: planet.row.slots.model

                            delegate: UiTile {
                                id: mini

                                required property var row

                                Layout.preferredWidth: 1
                                Layout.fillWidth: true
                                implicitHeight: 112
                                padding: 2
                                widget: row.buildingIcon
                                base: Theme.well

                                contentItem: Item {
                                    Image {
                                        anchors.centerIn: parent
                                        width: Math.min(parent.width, 64)
                                        height: width
                                        source: Theme.art(mini.row.buildingIcon.sprite)
                                        sourceSize.width: 128
                                        sourceSize.height: 128
                                    }
                                    UiLabel { anchors.left: parent.left; anchors.bottom: parent.bottom; widget: mini.row.tierText; tone: Theme.accent; font.pixelSize: Theme.small }
                                    UiImage { anchors.right: parent.right; anchors.top: parent.top; widget: mini.row.warning; size: 24 }
                                    UiImage { anchors.right: parent.right; anchors.bottom: parent.bottom; widget: mini.row.slotSpecialty; size: 24 }
                                    Row {
                                        anchors.left: parent.left
                                        anchors.top: parent.top

                                        spacing: 2

                                        Repeater {
                                            model: [mini.row.addon1, mini.row.addon2, mini.row.addon3]

                                            delegate: Rectangle {
                                                required property var modelData

                                                width: 10
                                                height: 10
                                                radius: 5
                                                visible: modelData.shown
                                                color: Theme.accent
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
}
