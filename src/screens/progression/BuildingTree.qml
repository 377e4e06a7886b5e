pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Building Tree"
    closeButton: screen.close

    // Every card is as tall as the tallest, so that the stages' cards stand in rows across the tree; the tree then
    // shows only whole rows, as the stage with the most cards gives them.
    readonly property real cardHeight: {
        let most = 0
        const stages = line.children
        for (let i = 0; i < stages.length; ++i) {
            const cards = stages[i].children
            for (let j = 0; j < cards.length; ++j)
                if (cards[j].building === true)
                    most = Math.max(most, cards[j].implicitHeight)
        }
        return most
    }
    readonly property Item longest: {
        let found = null
        const stages = line.children
        for (let i = 0; i < stages.length; ++i)
            if (stages[i].visible && (!found || stages[i].height > found.height))
                found = stages[i]
        return found
    }

    WholeRows {
        id: place

        view: scroll
        rows: root.longest

        UiScroll {
            id: scroll

            width: place.width
            height: place.height

            RowLayout {
                id: line

                Layout.fillWidth: true
                spacing: Theme.gap

                UiRepeater {
                    widget: root.screen.stages

                    delegate: ColumnLayout {
                        id: stage

                        required property var row

                        Layout.preferredWidth: 1
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        spacing: Theme.tight

                        UiLabel { widget: stage.row.titleText; tone: Theme.accent; font.weight: Font.DemiBold; font.capitalization: Font.AllUppercase; font.letterSpacing: 1.5 }
                        UiRepeater {
                            widget: stage.row.buildings

                            delegate: Card {
                                id: building

                                required property var row
                                readonly property bool building: true

                                Layout.fillWidth: true
                                Layout.minimumHeight: root.cardHeight

                                RowLayout {
                                    spacing: Theme.gap

                                    UiImage { widget: building.row.icon; size: 64 }
                                    ColumnLayout {
                                        spacing: 2

                                        // A long name wraps rather than lose its end on a narrow window.
                                        UiLabel { Layout.fillWidth: true; widget: building.row.nameText; font.weight: Font.DemiBold; wrapMode: Text.Wrap; elide: Text.ElideNone }
                                        UiLabel { Layout.fillWidth: true; widget: building.row.needsText; tone: Theme.muted; wrapMode: Text.Wrap; font.pixelSize: Theme.small }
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
