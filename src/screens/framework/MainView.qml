import QtQuick
import QtQuick.Layouts
import Tessaryne

// Left free for other screens: the left half of the top strip for the money, the left edge under the top bar for
// quick select, and the bottom right corner, `Theme.chatWidth` by 340, for the chat. On a phone, whose canvas is
// only 720 high, the bottom strip holds the dock in two rows, quick select and the chat; the rail stands in a row
// over the dock.
ScreenLayout {
    id: root

    // A finger's reach for the small buttons of the panels; their desktop size elsewhere.
    readonly property int fingerButton: Math.max(44, Theme.finger)
    // A phone's layout on a canvas as tall as a small tablet's: its letters are larger for the canvas's width, and
    // the height to spare takes what the width cannot, in more rows and more lines.
    readonly property bool roomy: Theme.phone && height >= 900

    component Line: UiLabel {
        Layout.fillWidth: true
        visible: widget.shown && text !== ""
        tone: Theme.muted
        font.pixelSize: Theme.small + 1
    }

    // On a phone the buttons of a row are a finger high, and the line under them rises beside them, so that the
    // fleets' panel keeps clear of the chat below it.
    component Beside: Line {
        required property real rowHeight
        required property real buttons
        required property bool namesWrap

        // Where the names may wrap, the line keeps under them: rising by a name's height as it is laid out would lay
        // the panel out again without end.
        Layout.topMargin: Theme.phone && !namesWrap && rowHeight > 36 ? 36 - rowHeight : 0
        Layout.rightMargin: Theme.phone ? buttons : 0
    }

    // The star map's own buttons take this corner while the map shows.
    RowLayout {
        id: corner
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: Theme.tight
        height: Math.max(70, Theme.finger)
        visible: !Theme.overMap
        spacing: Theme.tight

        UiRow {
            widget: root.screen.topPanel
            spacing: Theme.tight

            // On a phone each grows to show its caption whole.
            MenuButtons { widget: root.screen.tools; wholeCaptions: Theme.phone }
        }
        UiButton { widget: root.screen.topPanelHideButton; glyph: "right"; flat: true; implicitWidth: root.fingerButton }
        UiButton { widget: root.screen.topPanelUnHideButton; glyph: "left"; flat: true; implicitWidth: root.fingerButton }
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
        width: Theme.phone ? 480 : 420
        padding: Theme.phone ? Theme.gap : Theme.gap + 4
        spacing: Theme.phone ? 2 : Theme.tight

        RowLayout {
            id: orbitRow

            RowLayout {
            Line { id: orbitName; wrapMode: root.roomy ? Text.Wrap : Text.NoWrap; maximumLineCount: 2; Layout.alignment: Theme.phone ? Qt.AlignTop | Qt.AlignLeft : Qt.AlignVCenter | Qt.AlignLeft; widget: root.screen.fleetInOrbitText; tone: Theme.text }
            UiButton { widget: root.screen.encounterButton; glyph: "target"; implicitHeight: root.fingerButton; implicitWidth: root.fingerButton; flat: true }
        }
            UiButton { widget: root.screen.viewAttackingFleet; glyph: "skull"; danger: true; destructive: false; implicitWidth: Math.max(52, Theme.finger); implicitHeight: root.fingerButton }
            UiButton { widget: root.screen.viewFleetInOrbit; glyph: "eye"; flat: true; implicitWidth: Math.max(52, Theme.finger); implicitHeight: root.fingerButton }
        }
        Beside { rowHeight: orbitRow.height; namesWrap: root.roomy; buttons: orbitRow.width - orbitName.width; widget: root.screen.fleetInOrbitCPText }
        Line { widget: root.screen.fleetInOrbitOwnerText }
        Rule { Layout.topMargin: Theme.tight; Layout.bottomMargin: Theme.tight }
        RowLayout {
            id: selectedRow

            Line { id: selectedName; wrapMode: root.roomy ? Text.Wrap : Text.NoWrap; maximumLineCount: 2; Layout.alignment: Theme.phone ? Qt.AlignTop | Qt.AlignLeft : Qt.AlignVCenter | Qt.AlignLeft; widget: root.screen.fleetSelectedText; tone: Theme.text }
            UiButton { widget: root.screen.viewSelectedFleet; glyph: "eye"; flat: true; implicitWidth: Math.max(52, Theme.finger); implicitHeight: root.fingerButton }
        }
        Beside { rowHeight: selectedRow.height; namesWrap: root.roomy; buttons: selectedRow.width - selectedName.width; widget: root.screen.fleetSelectedCPText }
        Line { widget: root.screen.fleetSelectedInSystemText }
    }

    // Over the middle of the view. On a phone the body viewed there fills the middle of the low canvas, and must
    // stay in reach: the battles and the mass left stand left of it, the objective right of it.
    ColumnLayout {
        anchors.horizontalCenter: Theme.phone ? undefined : parent.horizontalCenter
        x: 2 * Theme.gap + 420
        y: Theme.topBar + 56
        width: Theme.phone ? 320 : 560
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
                destructive: false
            }
        }
        Panel {
            id: objective
            Layout.fillWidth: true
            padding: Theme.phone ? Theme.gap : Theme.pad
            visible: root.screen.objectiveText.shown || root.screen.refugeesSavedText.shown
            spacing: Theme.tight

            UiLabel {
                Layout.fillWidth: true
                widget: root.screen.objectiveText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: root.roomy ? 5 : 3
            }
            UiLabel {
                Layout.fillWidth: true
                widget: root.screen.refugeesSavedText
                horizontalAlignment: Text.AlignHCenter
                // The phone's column is too narrow for the figures on one line.
                wrapMode: Theme.phone ? Text.Wrap : Text.NoWrap
                tone: Theme.muted
                font.pixelSize: Theme.small + 1
            }
            UiBar { Layout.fillWidth: true; widget: root.screen.refugeesFillBar; tone: Theme.good }
        }
        Panel {
            Layout.fillWidth: true
            padding: Theme.phone ? Theme.gap : Theme.pad
            widget: root.screen.asteroidMassPanel

            Caption { text: "Mass left in the field"; color: Theme.muted; font.pixelSize: Theme.small }
            GridLayout {
                Layout.fillWidth: true
                columns: Theme.phone ? 1 : 2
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

    ColumnLayout {
        id: phoneObjective
        x: parent.width - 2 * Theme.gap - 480 - width
        y: Theme.topBar + 56
        width: 320

        states: State {
            when: Theme.phone
            ParentChange { target: objective; parent: phoneObjective }
        }
    }

    // Under the fleets; on a phone, in a row over the dock.
    Grid {
        x: Theme.phone ? Theme.gap : fleets.x + fleets.width - width
        y: Theme.phone ? dock.y - Theme.gap - height : fleets.y + fleets.height + Theme.gap
        rows: Theme.phone ? 1 : 4
        flow: Grid.TopToBottom
        layoutDirection: Theme.phone ? Qt.LeftToRight : Qt.RightToLeft
        spacing: Theme.tight

        MenuButtons { widget: root.screen.rail }
    }

    GridLayout {
        id: dock
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        // Four columns on a tall phone's canvas, whose larger letters leave quick select too little room beside five.
        columns: root.roomy ? 4 : Theme.phone ? 5 : 8
        columnSpacing: Theme.tight
        rowSpacing: Theme.tight

        MenuButtons { widget: root.screen.dock; buttonWidth: Theme.phone ? 116 : 106; wholeCaptions: Theme.phone }
    }
    Binding { target: Theme; property: "toolsInStrip"; value: root.visible && corner.visible && root.screen.topPanel.shown }
    // Quick select stands right of the dock on a phone.
    Binding { target: Theme; property: "dockRight"; value: dock.x + dock.width }
}
