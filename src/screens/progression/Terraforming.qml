import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenLayout {
    id: root

    // Until the climate comes, both panels say so, and only the way out answers.
    readonly property string waitingFor: screen.self.waitingFor

    component Side: Panel {
        y: Theme.topBar + Theme.gap
        width: 460
        height: parent.height - y - Theme.gap
        padding: Theme.gap + 4
    }
    component Figure: UiParagraph { font.pixelSize: Theme.body }
    component Change: UiLabel { Layout.fillWidth: true; Layout.bottomMargin: Theme.tight; tone: Theme.muted; font.pixelSize: Theme.small }

    Side {
        x: Theme.gap
        widget: root.screen.terraformingScreenLeft

        TitleBar { title: "Terraforming"; fontSize: Theme.large }
        Rule {}
        Waiting { visible: root.waitingFor !== ""; text: root.waitingFor }
        PhoneScroll {
            visible: root.waitingFor === ""
            UiParagraph { widget: root.screen.unableToTerraformText; tone: Theme.bad; font.pixelSize: Theme.large }
            UiColumn {
                widget: root.screen.ableToTerraformL
                spacing: Theme.tight

                Figure { widget: root.screen.ageText }
                Figure { widget: root.screen.sunlightIntensityText }
                Heading { Layout.topMargin: Theme.gap; text: "Temperature" }
                Figure { widget: root.screen.preAtmoTempText }
                Figure { widget: root.screen.postAtmoTempText }
                Change { widget: root.screen.tempchangeText }
                Heading { Layout.topMargin: Theme.gap; text: "Water" }
                Figure { widget: root.screen.totalWaterText }
                Change { widget: root.screen.totalWaterChangeText }
                Figure { widget: root.screen.drinkableWaterText }
                Heading { Layout.topMargin: Theme.gap; text: "Pollution" }
                Figure { widget: root.screen.pollutionText }
                Change { widget: root.screen.pollutionChangeText }
                Change { widget: root.screen.pollutionTempIncreaseText }
            }
            Item { Layout.fillHeight: true }
        }
    }
    Side {
        x: parent.width - width - Theme.gap
        widget: root.screen.terraformingScreenRight

        TitleBar {
            title: "Habitability"
            fontSize: Theme.large
            closeButton: root.screen.close
            toolsShown: root.waitingFor === ""

            HelpMark { widget: root.screen.help }
        }
        Rule {}
        Waiting { visible: root.waitingFor !== ""; text: root.waitingFor }
        PhoneScroll {
            visible: root.waitingFor === ""
            UiColumn {
                widget: root.screen.ableToTerraform
                spacing: Theme.tight

                Heading { text: "Effects on Habitability" }
                Figure { widget: root.screen.lavaEffectOnHabText }
                Figure { widget: root.screen.tempEffectOnHabText }
                Figure { widget: root.screen.waterEffectText }
                Figure { widget: root.screen.pollutionEffectText }
                Heading { Layout.topMargin: Theme.gap; text: "Effect on Production" }
                Figure { widget: root.screen.tempEffectOnProductionText }
                Figure { Layout.topMargin: Theme.gap; widget: root.screen.sunlightBlockedText }
                RowLayout {
                    Layout.topMargin: Theme.gap
                    spacing: Theme.gap

                    UiParagraph { Layout.preferredWidth: 1; widget: root.screen.waterAvailabilityText; horizontalAlignment: Text.AlignHCenter }
                    UiParagraph { Layout.preferredWidth: 1; widget: root.screen.totalHabitabilityText; horizontalAlignment: Text.AlignHCenter }
                }
            }
            Item { Layout.fillHeight: true }
        }
        UiButton {
            Layout.fillWidth: true
            visible: widget.shown && root.waitingFor === ""
            widget: root.screen.customize
            glyph: "edit"
            text: "Customize Look"
            primary: true
        }
    }
}
