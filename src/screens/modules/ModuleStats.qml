import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    component Section: Card {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        padding: Theme.gap + 6
    }

    title: "Module"
    titleLabel: screen.moduleStatsNameText
    closeButton: screen.back
    maximumWidth: 1500

    RowLayout {
        spacing: Theme.gap

        Section {
            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 190
                implicitHeight: 190

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: Theme.well
                    border.color: Theme.border
                }
                UiItem {
                    anchors.fill: parent
                    widget: root.screen.moduleStatsGlow

                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radius
                        color: "transparent"
                        border.color: root.screen.moduleStatsGlow.color
                        border.width: 4
                    }
                }
                UiImage { anchors.centerIn: parent; widget: root.screen.moduleStatsIcon; size: 160 }
            }
            // On a phone the figures scroll between the picture and the actions, which stay in sight.
            UiScroll {
                implicitHeight: Theme.phone ? 0 : body.implicitHeight
                prose: true

                UiLabel { widget: root.screen.moduleStatsTierText; font.pixelSize: Theme.large; tone: Theme.accent }
                UiParagraph { widget: root.screen.moduleStatsBonusText }
                UiParagraph { widget: root.screen.moduleStatsDescText; tone: Theme.muted }
                UiParagraph { widget: root.screen.moduleStatsUpkeepText }
            }
            RowLayout {
                Layout.fillHeight: false

                UiButton { widget: root.screen.destroy; glyph: "trash"; text: "Scrap"; danger: true }
                Spacer {}
                UiButton { widget: root.screen.equip; glyph: "plus"; text: "Equip"; primary: true }
            }
        }
        Section {
            widget: root.screen.moduleTierUpgradePanel

            Heading { text: "Next Tier" }
            UiParagraph { widget: root.screen.moduleStatsNextBonusText; tone: Theme.accent; font.pixelSize: Theme.large }
            Rule {}
            // On a phone the price scrolls above its button.
            UiScroll {
                implicitHeight: Theme.phone ? 0 : body.implicitHeight
                prose: true

                UiCostList { Layout.fillWidth: true; widget: root.screen.moduleStatsReqTexts; fontSize: Theme.body; rowSpacing: Theme.tight }
            }
            UiButton { Layout.fillWidth: true; widget: root.screen.upgrade; glyph: "up"; text: "Upgrade Tier"; primary: true }
        }
        Section {
            widget: root.screen.moduleQualityUpgradePanel

            Heading { text: "Quality" }
            RowLayout {
                Layout.fillHeight: false

                Item {
                    implicitWidth: 72
                    implicitHeight: 72

                    UiItem {
                        anchors.fill: parent
                        widget: root.screen.glowIcon

                        Rectangle {
                            anchors.fill: parent
                            radius: 36
                            color: root.screen.glowIcon.color
                            opacity: 0.5
                        }
                    }
                    UiImage { anchors.centerIn: parent; widget: root.screen.componentIcon; size: 60 }
                }
                UiLabel { widget: root.screen.componentCountText; font.pixelSize: Theme.large }
            }
            UiParagraph { widget: root.screen.qualityUpgradeText }
            Spacer { vertical: true }
            UiButton { Layout.fillWidth: true; widget: root.screen.upgradeQuality; glyph: "star"; text: "Upgrade Quality"; primary: true }
        }
    }
}
