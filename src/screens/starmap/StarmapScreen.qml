import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenLayout {
    id: root

    onVisibleChanged: Theme.overMap = visible
    Component.onCompleted: Theme.overMap = visible
    Component.onDestruction: Theme.overMap = false

    component Figure: UiLabel { Layout.fillWidth: true; tone: Theme.muted; font.pixelSize: Theme.small + 1 }
    component Side: Panel { width: 420; padding: Theme.gap + 4; spacing: Theme.tight }
    component Key: Row {
        property alias text: caption.text
        property alias color: dot.color

        spacing: Theme.tight

        Rectangle { id: dot; y: 5; width: 14; height: 14; radius: 7 }
        Caption { id: caption; color: Theme.muted; font.pixelSize: Theme.small }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: Theme.gap
        spacing: Theme.tight

        UiButton { widget: root.screen.shop; glyph: "shop"; text: "Black Market" }
        UiButton { widget: root.screen.specialOrders; glyph: "orders"; text: "Special Orders" }
        UiButton { widget: root.screen.help; glyph: "help" }
        UiButton { widget: root.screen.close; glyph: "close" }
    }

    Side {
        x: Theme.gap
        y: Theme.topBar + Theme.gap

        RowLayout {
            UiButton { widget: root.screen.lastGalaxy; glyph: "left" }
            UiLabel {
                Layout.fillWidth: true
                widget: root.screen.galaxyNameText
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.title
                font.weight: Font.DemiBold
            }
            UiButton { widget: root.screen.nextGalaxy; glyph: "right" }
        }
        Figure { widget: root.screen.starsCountText }
        Figure { widget: root.screen.planetsCountText }
        Figure { widget: root.screen.planetsUninhabitedText }
        Figure { widget: root.screen.asteroidsText }
        UiToggle { widget: root.screen.allianceColors; text: "Alliance colors" }
    }

    Side {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: Theme.topBar + Theme.gap

        RowLayout {
            Figure { widget: root.screen.starNameText; tone: Theme.accent; font.pixelSize: Theme.body + 2 }
            HelpMark { widget: root.screen.exploreHelp }
        }
        UiColumn {
            widget: root.screen.starDetails

            GridLayout {
                columns: 2

                Figure { widget: root.screen.totalPlanetsText }
                Figure { widget: root.screen.asteroidCountText }
                Figure { widget: root.screen.habitedPlanetsText }
                Figure { widget: root.screen.ownedPlanetsText }
            }
            Figure { widget: root.screen.returnsIn; tone: Theme.info }
            RowLayout {
                UiButton { Layout.fillWidth: true; widget: root.screen.visit; glyph: "eye"; text: "Visit" }
                UiButton { Layout.fillWidth: true; widget: root.screen.regularButton; text: "Send Fleet"; primary: true }
                UiButton { Layout.fillWidth: true; widget: root.screen.skipButton; text: "Skip Wait"; primary: true }
            }
        }
    }

    Side {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap

        Figure { widget: root.screen.selectedFleetNameText; tone: Theme.text; maximumLineCount: 2 }
        RowLayout {
            UiBar { Layout.fillWidth: true; widget: root.screen.antimatterFuelBar; tone: "#b560f5" }
            UiLabel { widget: root.screen.fuelBarPercentFullText; font.pixelSize: Theme.small }
        }
        RowLayout {
            Icon { sprite: "Icons/Resources/AntiMatter"; size: 40 }
            Figure { widget: root.screen.storedAntimatterText }
            UiButton { widget: root.screen.refuel; text: "Refuel" }
        }
    }

    // On a phone quick select stands right of the search, in the bottom strip.
    Binding { target: Theme; property: "mapSearchRight"; value: search.x + search.width }

    Panel {
        id: search
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        padding: Theme.gap

        RowLayout {
            UiInput { Layout.fillWidth: true; widget: root.screen.starNameInput; placeholderText: "Star name" }
            UiButton { widget: root.screen.find; glyph: "search"; text: "Find" }
            UiButton { widget: root.screen.search; glyph: "eye"; text: "Visit" }
            UiButton { widget: root.screen.recenter; glyph: "target" }
        }
        Row {
            spacing: Theme.pad

            Key { text: "Unexplored"; color: "#e2e2e2" }
            Key { text: "Uninhabited"; color: "#00b54c" }
            Key { text: "Inhabited"; color: "#f7d64c" }
            Key { text: "Yours"; color: "#0070ff" }
            Key { text: "Invaded"; color: "#c02020" }
        }
    }
}
