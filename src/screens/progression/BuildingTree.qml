pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Building Tree"
    closeButton: screen.close

    UiScroll {
        RowLayout {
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

                            Layout.fillWidth: true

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
