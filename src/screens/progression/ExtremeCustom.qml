pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenLayout {
    id: root

    // Until the planet's stored look comes, the panels say so in place of settings that would be the last planet's.
    readonly property string waitingFor: screen.self ? screen.self.waitingFor : ""

    component Side: Panel {
        y: Theme.topBar + Theme.gap
        width: 460
        height: parent.height - y - Theme.gap
        padding: Theme.gap + 4
    }
    component Setting: ColumnLayout {
        id: setting

        property string label
        required property var slider

        spacing: 0

        Caption { text: setting.label; color: Theme.muted; font.pixelSize: Theme.small }
        UiSlider { Layout.fillWidth: true; widget: setting.slider }
    }

    Side {
        x: Theme.gap
        widget: root.screen.extremeCustomPanel

        TitleBar { title: "Surface"; fontSize: Theme.large }
        Rule {}
        Waiting { visible: root.waitingFor !== ""; text: root.waitingFor }
        UiScroll {
            visible: root.waitingFor === ""
            spacing: Theme.tight

            Setting { label: "Terrain Type"; slider: root.screen.terrainTypeSlider }
            Setting { label: "Terrain Tiling"; slider: root.screen.terrainTilingSlider }
            Setting { label: "Terrain Height"; slider: root.screen.terrainHeightSlider }
            Setting { label: "Height Variation"; slider: root.screen.heightVariationSlider }
            Setting { label: "Breakup Type"; slider: root.screen.breakupTypeSlider }
            Setting { label: "Breakup Tiling"; slider: root.screen.breakupTilingSlider }
            Setting { label: "Breakup Strength"; slider: root.screen.breakupStrengthSlider }
            UiToggle { widget: root.screen.impactsToggle; text: "Craters" }
            Setting { label: "Crater Tiling"; slider: root.screen.meteorImpactsSlider }
            UiToggle { widget: root.screen.crevasses; text: "Crevasses" }
        }
    }
    Side {
        x: parent.width - width - Theme.gap
        widget: root.screen.extremeCustomScreenRight

        TitleBar {
            title: "Colors"
            fontSize: Theme.large
            closeButton: root.screen.back
        }
        Rule {}
        Waiting { visible: root.waitingFor !== ""; text: root.waitingFor }
        PhoneScroll {
            visible: root.waitingFor === ""

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Theme.tight
                rowSpacing: Theme.tight

                UiRepeater {
                    widget: root.screen.swatches

                    delegate: UiButton {
                        required property var row

                        Layout.fillWidth: true
                        widget: row.swatch
                        fontSize: Theme.small
                        // On a phone the names take the width of the half column whole.
                        horizontalPadding: Theme.phone ? Theme.tight : Theme.pad - 4
                    }
                }
            }
            Caption { Layout.topMargin: Theme.gap; text: "Seed"; color: Theme.muted; font.pixelSize: Theme.small }
            UiInput { Layout.fillWidth: true; widget: root.screen.seedInput; placeholderText: "-32768 to 32767" }
            Item { Layout.fillHeight: true }
            UiLabel { Layout.fillWidth: true; widget: root.screen.lockedButtonText; tone: Theme.muted; wrapMode: Text.Wrap }
            UiLabel { Layout.fillWidth: true; widget: root.screen.unlockedButtonText; tone: Theme.muted; wrapMode: Text.Wrap }
        }
        RowLayout {
            visible: root.waitingFor === ""

            UiButton { Layout.fillWidth: true; widget: root.screen.refresh; glyph: "refresh"; text: "Redraw" }
            UiButton { Layout.fillWidth: true; widget: root.screen.apply; glyph: "check"; text: "Save Look"; primary: true }
        }
    }
    Side {
        x: parent.width - width - Theme.gap
        widget: root.screen.colorPickerPanel

        UiLabel { widget: root.screen.colorBeingChangedText; font.pixelSize: Theme.large; font.weight: Font.DemiBold }
        Rule {}
        UiColorPicker { Layout.fillWidth: true; widget: root.screen.colorPicker }
        Item { Layout.fillHeight: true }
        RowLayout {
            UiButton { Layout.fillWidth: true; widget: root.screen.cancelColor; text: "Cancel" }
            UiButton { Layout.fillWidth: true; widget: root.screen.applyColor; glyph: "check"; text: "Apply"; primary: true }
        }
    }
}
