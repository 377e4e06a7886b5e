import QtQuick
import QtQuick.Layouts
import Tessaryne

// Left free for other screens: the left half of the top strip for the money, the left edge under the top bar for
// quick select, and 640 × 340 in the bottom right corner for the chat.
ScreenLayout {
    id: root

    component Line: UiLabel {
        Layout.fillWidth: true
        visible: widget.shown && text !== ""
        tone: Theme.muted
        font.pixelSize: Theme.small + 1
    }

    RowLayout {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: Theme.tight
        height: 70
        spacing: Theme.tight

        UiRow {
            widget: root.screen.topPanel
            spacing: Theme.tight

            MenuButtons { widget: root.screen.tools }
        }
        UiButton { widget: root.screen.topPanelHideButton; glyph: "right"; flat: true; implicitWidth: 44 }
        UiButton { widget: root.screen.topPanelUnHideButton; glyph: "left"; flat: true; implicitWidth: 44 }
        ColumnLayout {
            UiLabel { widget: root.screen.clock; font.pixelSize: Theme.small }
            UiBar { Layout.fillWidth: true; implicitWidth: 40; widget: root.screen.battery; tone: Theme.good }
        }
    }

    Panel {
        x: Theme.gap
        y: Theme.topBar + Theme.gap
        width: 420
        padding: Theme.gap + 4
        spacing: Theme.tight

        Line { widget: root.screen.planetNameText; font.pixelSize: Theme.large; font.weight: Font.DemiBold; tone: Theme.text }
        Line { widget: root.screen.solarSystemText }
        Line { widget: root.screen.planetTypeText }
        Line { widget: root.screen.ownerNameText }
        Line { widget: root.screen.noteText; wrapMode: Text.Wrap; maximumLineCount: 2 }
        RowLayout {
            visible: shield.widget.shown

            UiImage { id: shield; widget: root.screen.topBarPvPShieldIcon; size: 26 }
            Line { widget: root.screen.topBarPvPShieldTimer; tone: Theme.info }
        }
        RowLayout {
            Layout.topMargin: Theme.tight
            spacing: Theme.tight

            UiButton { widget: root.screen.lastPlanet; glyph: "left" }
            UiButton { Layout.fillWidth: true; widget: root.screen.resetCamera; glyph: "target" }
            UiButton { widget: root.screen.nextPlanet; glyph: "right" }
        }
    }

    Panel {
        id: fleets
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: Theme.topBar + Theme.gap
        width: 420
        padding: Theme.gap + 4
        spacing: Theme.tight

        RowLayout {
            RowLayout {
            Line { widget: root.screen.fleetInOrbitText; tone: Theme.text }
            UiButton { widget: root.screen.encounterButton; glyph: "target"; implicitHeight: 44; implicitWidth: 44; flat: true }
        }
            UiButton { widget: root.screen.viewAttackingFleet; glyph: "skull"; danger: true; implicitWidth: 52; implicitHeight: 44 }
            UiButton { widget: root.screen.viewFleetInOrbit; glyph: "eye"; flat: true; implicitWidth: 52; implicitHeight: 44 }
        }
        Line { widget: root.screen.fleetInOrbitCPText }
        Line { widget: root.screen.fleetInOrbitOwnerText }
        Rule { Layout.topMargin: Theme.tight; Layout.bottomMargin: Theme.tight }
        RowLayout {
            Line { widget: root.screen.fleetSelectedText; tone: Theme.text }
            UiButton { widget: root.screen.viewSelectedFleet; glyph: "eye"; flat: true; implicitWidth: 52; implicitHeight: 44 }
        }
        Line { widget: root.screen.fleetSelectedCPText }
        Line { widget: root.screen.fleetSelectedInSystemText }
    }

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topBar + 56
        width: 560
        spacing: Theme.tight

        UiRepeater {
            widget: root.screen.activeBattleTextArray

            UiButton {
                required property var row
                Layout.fillWidth: true
                visible: row.self.shown && widget.shown
                widget: row.line
                glyph: "eye"
                danger: true
            }
        }
        Panel {
            Layout.fillWidth: true
            visible: root.screen.objectiveText.shown || root.screen.refugeesSavedText.shown
            spacing: Theme.tight

            UiLabel {
                Layout.fillWidth: true
                widget: root.screen.objectiveText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 3
            }
            UiLabel {
                Layout.fillWidth: true
                widget: root.screen.refugeesSavedText
                horizontalAlignment: Text.AlignHCenter
                tone: Theme.muted
                font.pixelSize: Theme.small + 1
            }
            UiBar { Layout.fillWidth: true; widget: root.screen.refugeesFillBar; tone: Theme.good }
        }
        Panel {
            Layout.fillWidth: true
            widget: root.screen.asteroidMassPanel

            Caption { text: "Mass left in the field"; color: Theme.muted; font.pixelSize: Theme.small }
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Theme.gap
                rowSpacing: 4

                Repeater {
                    model: [
                        { title: "Grade 1", bar: root.screen.grade1MassFillBar, text: root.screen.grade1MassText },
                        { title: "Grade 2", bar: root.screen.grade2MassFillBar, text: root.screen.grade2MassText },
                        { title: "Grade 3", bar: root.screen.grade3MassFillBar, text: root.screen.grade3MassText },
                        { title: "Gaseous", bar: root.screen.gasMassFillBar, text: root.screen.gasMassText }
                    ]

                    ColumnLayout {
                        id: grade

                        required property var modelData

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        spacing: 2

                        RowLayout {
                            Caption { text: grade.modelData.title; font.pixelSize: Theme.small }
                            UiLabel {
                                Layout.fillWidth: true
                                widget: grade.modelData.text
                                horizontalAlignment: Text.AlignRight
                                tone: Theme.muted
                                font.pixelSize: Theme.small
                            }
                        }
                        UiBar { Layout.fillWidth: true; implicitHeight: 10; widget: grade.modelData.bar }
                    }
                }
            }
        }
    }

    Grid {
        anchors.right: fleets.right
        anchors.top: fleets.bottom
        anchors.topMargin: Theme.gap
        rows: 4
        flow: Grid.TopToBottom
        layoutDirection: Qt.RightToLeft
        spacing: Theme.tight

        MenuButtons { widget: root.screen.rail }
    }

    Grid {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        columns: 8
        spacing: Theme.tight

        MenuButtons { widget: root.screen.dock }
    }
}
