import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenLayout {
    id: root

    // A little wider on a phone, where the arrows and marks beside the planet's name take a finger each, but never
    // so wide that the slots' grid has no room between the two.
    component Side: Panel {
        readonly property PhoneSlotGrid slots: PhoneSlotGrid {}

        y: Theme.topBar + Theme.gap
        width: Theme.phone ? Math.min(440, (parent.width - slots.width) / 2 - 2 * Theme.gap) : 420
        height: parent.height - y - Theme.gap
        padding: Theme.gap + 4
    }
    // Three to a row fill the panel; the text is a little smaller than a stacked button's, so that "Consumables" fits.
    // A phone's larger letters do not fit so: there each is as wide as its word, and the row wraps where it must.
    component Order: UiButton {
        implicitWidth: Theme.phone ? Math.max(125, implicitContentWidth + leftPadding + rightPadding) : 125
        implicitHeight: Math.max(76, Theme.finger)
        stacked: true
        iconSize: 32
        fontSize: Theme.small - 2
    }

    UiItem {
        anchors.fill: parent
        widget: root.screen.planetStatsScreen

        Side {
            x: Theme.gap
            widget: root.screen.planetRegularModeLeft

            RowLayout {
                UiButton { widget: root.screen.planetLeft; glyph: "left" }
                UiLabel {
                    Layout.fillWidth: true
                    widget: root.screen.title
                    horizontalAlignment: Text.AlignHCenter
                    // A phone's arrows take a finger each: there a long name takes a second line.
                    wrapMode: Theme.phone ? Text.Wrap : Text.NoWrap
                    maximumLineCount: 2
                    font.pixelSize: Theme.large
                    font.weight: Font.DemiBold
                }
                UiButton { widget: root.screen.planetRight; glyph: "right" }
                HelpMark { widget: root.screen.guideOverlayButton }
            }
            UiPlanetFigures { figures: root.screen.figures }
            UiLabel { Layout.alignment: Qt.AlignHCenter; widget: root.screen.piracyCooldown; horizontalAlignment: Text.AlignHCenter; tone: Theme.bad }
            RowLayout {
                visible: root.screen.planetCreationRushButton.shown
                spacing: Theme.gap

                Caption { Layout.fillWidth: true; text: "Finish the creation now"; color: Theme.muted }
                UiButton { widget: root.screen.planetCreationRushButton }
            }
            UiButton { Layout.fillWidth: true; widget: root.screen.colonizeButton; glyph: "flag"; text: "Colonize"; primary: true }
            OrderStrip {
                orderHeight: Math.max(76, Theme.finger)

                Order { widget: root.screen.pirateButton; glyph: "skull"; text: "Pirate" }
                Order { widget: root.screen.defensesButton; glyph: "shield"; text: "Defences" }
                Order { widget: root.screen.invadeButton; glyph: "target"; text: "Invade" }
                Order { widget: root.screen.renameButton; glyph: "edit"; text: "Rename" }
                Order { widget: root.screen.abandonButton; glyph: "flag"; text: "Abandon" }
                Order { widget: root.screen.destroyButton }
                Order { widget: root.screen.terraformButton; glyph: "planet"; text: "Terraform" }
                Order { widget: root.screen.consumablesButton; glyph: "crate"; text: "Consumables" }
                Order { widget: root.screen.systemButton; glyph: "sun"; text: "System" }
            }
        }
        Side {
            x: parent.width - width - Theme.gap
            widget: root.screen.planetRegularModeRight

            TitleBar {
                title: "Income"
                fontSize: Theme.large
                closeButton: root.screen.close

                UiButton { widget: root.screen.refreshIncome; glyph: "refresh"; flat: true }
            }
            Rule {}
            UiIncome { income: root.screen.income }
        }
    }
}
