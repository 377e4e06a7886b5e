pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenLayout {
    id: root

    component Setting: ColumnLayout {
        id: setting

        property string label
        required property var slider

        spacing: 0

        Caption { text: setting.label; color: Theme.muted; font.pixelSize: Theme.small }
        UiSlider { Layout.fillWidth: true; widget: setting.slider }
    }

    Panel {
        x: Theme.gap
        y: Theme.topBar + Theme.gap
        width: 460
        height: parent.height - y - Theme.gap
        padding: Theme.gap + 4

        TitleBar { title: "Surface Bench"; fontSize: Theme.large; closeButton: root.screen.exit }
        Rule {}
        PhoneScroll {
            RowLayout {
                UiButton { Layout.fillWidth: true; widget: root.screen.lowRes; text: "1024" }
                UiButton { Layout.fillWidth: true; widget: root.screen.medRes; text: "2048" }
                UiButton { Layout.fillWidth: true; widget: root.screen.highRes; text: "4096" }
            }
            Setting { label: "Star Distance"; slider: root.screen.distance }
            Setting { label: "Planet Age"; slider: root.screen.age }
            Setting { label: "Sea Level"; slider: root.screen.seaLevel }
            Setting { label: "Meteor Activity"; slider: root.screen.meteorActivity }
            Setting { label: "Noise Type"; slider: root.screen.noiseType }
            UiButton { Layout.fillWidth: true; widget: root.screen.randomSeed; glyph: "dice"; text: "Random Seed" }
            UiButton { Layout.fillWidth: true; widget: root.screen.regenerate; glyph: "refresh"; text: "Regenerate"; primary: true }
            UiButton { Layout.fillWidth: true; widget: root.screen.dump; glyph: "orders"; text: "Dump Preset" }
            UiButton { Layout.fillWidth: true; widget: root.screen.showPlanets; glyph: "orbits"; text: "Show Planets" }
            Item { Layout.fillHeight: true }
            UiParagraph { widget: root.screen.message; tone: Theme.accent }
        }
    }
}
