import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenLayout {
    id: root

    component Side: Panel {
        y: Theme.topBar + Theme.gap
        width: 460
        height: parent.height - y - Theme.gap
        padding: Theme.gap + 4
    }

    Side {
        x: Theme.gap
        widget: root.screen.left

        TitleBar { titleLabel: root.screen.planetCreationTitleText; fontSize: Theme.large }
        Rule {}
        UiScroll {
            UiParagraph { widget: root.screen.planetCreationDescText }
        }
    }
    Side {
        x: parent.width - width - Theme.gap
        widget: root.screen.right

        TitleBar {
            title: "Order"
            fontSize: Theme.large
            closeButton: root.screen.close

            HelpMark { widget: root.screen.help }
        }
        Rule {}
        PhoneScroll {
            RowLayout {
                UiButton { widget: root.screen.leftArrow; glyph: "left" }
                Item { Layout.fillWidth: true }
                // The button names the mode that it switches to.
                ColumnLayout {
                    spacing: 2

                    Caption { Layout.alignment: Qt.AlignHCenter; text: "Switch to"; color: Theme.muted; font.pixelSize: Theme.small }
                    UiButton { Layout.alignment: Qt.AlignHCenter; widget: root.screen.moonMode; stacked: true; glyph: "refresh" }
                }
                Item { Layout.fillWidth: true }
                UiButton { widget: root.screen.rightArrow; glyph: "right" }
            }
            UiParagraph { widget: root.screen.planetCreationCostText }
            UiParagraph { widget: root.screen.gravityGeneratorText }
            UiParagraph { widget: root.screen.planetCreationAvailableText; tone: Theme.muted; font.pixelSize: Theme.small }
            Item { Layout.fillHeight: true }
        }
        UiButton { Layout.fillWidth: true; widget: root.screen.massGuide; glyph: "help"; text: "About Asteroid Mass" }
        // On a phone the picture stands beside the words, which leaves the column above more room.
        UiButton { Layout.fillWidth: true; widget: root.screen.create; stacked: !Theme.phone; glyph: "newplanet"; primary: true }
    }
}
