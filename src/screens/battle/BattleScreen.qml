pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

// Over the battle view: the ships' bars, marks and numbers where the ships are, the title on top, the controls of
// the battle on the right, and the selected ship's energy and abilities along the bottom.
ScreenLayout {
    id: root

    // What hangs on the ships grows in a small window, so that its figures never drop below a readable size.
    readonly property real pinScale: Math.max(1, 0.7 / Theme.scale)
    // The ships' numbers keep to the field: clear of the title, the controls on the right and the ability bar.
    readonly property rect field: Qt.rect(Theme.pad, title.y + title.height,
                                          controls.x - Theme.gap - Theme.pad,
                                          (bar.visible ? bar.y : height) - Theme.gap - title.y - title.height)

    readonly property color shieldTone: "#4aa3ff"
    readonly property color armorTone: "#e8a446"
    readonly property color energyTone: "#b070ff"

    // A cooldown over a face: dimmed as long as seconds are left, which it counts down, with a strip along its foot
    // that drains with each second.
    component CooldownFace: UiItem {
        id: face

        required property var timer

        widget: timer.self
        Rectangle {
            anchors.fill: parent
            visible: face.timer.text.shown
            radius: Theme.radius
            color: "#a0040811"
        }
        UiItem {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.leftMargin: 4
            widget: face.timer.ring
            visible: face.timer.text.shown
            width: (parent.width - 8) * face.timer.ring.fill
            height: 4

            Rectangle { anchors.fill: parent; radius: 2; color: Theme.accent }
        }
        UiLabel {
            anchors.centerIn: parent
            widget: face.timer.text
            font.pixelSize: Theme.large
            font.weight: Font.Bold
            style: Text.Outline
            styleColor: "black"
        }
        UiItem {
            anchors.right: parent.right
            anchors.top: parent.top
            width: 20
            height: 20
            widget: face.timer.checkbox

            Icon { sprite: "Icons/Ui/check"; tint: Theme.good; size: 20 }
        }
    }

    // A slot of the ability bar: its picture with the cooldown over it, and a line of captions under it that the
    // cooldown leaves readable.
    component Slot: Item {
        id: slot

        property alias face: faceArea.data
        property alias captions: captionLine.data
        required property var timer

        Item {
            id: faceArea
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: captionLine.top
            anchors.bottomMargin: 2
        }
        CooldownFace { anchors.fill: faceArea; timer: slot.timer }
        RowLayout {
            id: captionLine
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 24
        }
    }

    component StatBar: Rectangle {
        property real fill
        property color tone
        // Marks beside the bars: the bars give them room.
        property bool marked: false

        Layout.fillWidth: true
        Layout.minimumWidth: marked ? 40 : 76
        implicitHeight: 4
        radius: 2
        color: "#c0040811"
        border.color: "#60000000"
        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, parent.fill))
            height: parent.height
            radius: 2
            color: parent.tone
        }
    }

    // A bar's figure, in the bar's colour; on a phone as tall as a readable letter, though the bars stay slim.
    component Figure: UiLabel {
        Layout.fillWidth: true
        Layout.preferredHeight: font.pixelSize - 1
        font.pixelSize: Math.max(14, Math.ceil(Theme.letter / root.pinScale))
        font.weight: Font.DemiBold
        style: Text.Outline
        styleColor: "#e0000000"
        elide: Text.ElideNone
    }

    // The field, as parts of the screen, tells the screen where the plates keep to.
    UiItem {
        x: root.field.x
        y: root.field.y
        width: root.field.width
        height: root.field.height
        widget: root.screen.plateField

        Binding {
            target: root.screen.plateField
            property: "bounds"
            value: root.width > 0 && root.height > 0
                   ? Qt.rect(root.field.x / root.width, root.field.y / root.height,
                             root.field.width / root.width, root.field.height / root.height)
                   : Qt.rect(0, 0, 1, 1)
        }
    }

    Item {
        id: pins
        anchors.fill: parent

        UiRepeater {
            widget: root.screen.statuses

            Item {
                id: status

                required property var row

                anchors.fill: parent
                // The nearer ship's bar stands over the farther one's.
                z: plateAt.unit

                UiPin {
                    widget: status.row.ring

                    UiItem {
                        // The frame of the picked ship.
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: 70
                        width: 150
                        height: 110
                        widget: status.row.selectedMark

                        Rectangle {
                            anchors.fill: parent
                            color: "transparent"
                            radius: Theme.radius
                            border.color: Theme.accent
                            border.width: 3
                        }
                    }
                }
                UiPin {
                    id: plateAt

                    widget: status.row.pin

                    // The plate's size tells the screen how to space the plates where ships crowd: a farther ship's
                    // plate steps up or down clear of the nearer ones, and the screen shifts the pin by as much.
                    Binding {
                        target: plateAt.widget
                        property: "footprintWidth"
                        value: root.width > 0 ? holder.width * root.pinScale / root.width : 0
                    }
                    Binding {
                        target: plateAt.widget
                        property: "footprintHeight"
                        value: root.height > 0 ? holder.height * root.pinScale / root.height : 0
                    }
                    Item {
                        id: holder

                        // A card over the view, as the kit's panels are: what passes over the screens, such as the
                        // battle's banner, keeps off the plates where it can.
                        readonly property bool opaque: false

                        objectName: "plate"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.top
                        width: plateFace.width
                        height: plateFace.height
                        scale: root.pinScale
                        transformOrigin: Item.Bottom

                        // The four bars, with the marks beside them on the side towards the middle of the view, and
                        // the figures under them in the bars' colours: shield and armour, then hull and energy. A
                        // dark plate, all but opaque, keeps them readable over fire, planets and the ships behind,
                        // and its hairline edge tells two near plates apart; the marks stand within it, so that
                        // spacing the plates keeps them off the others, and narrow the bars rather than widen it.
                        Rectangle {
                            id: plateFace
                            width: plate.implicitWidth + 8
                            height: plate.implicitHeight + 6
                            radius: 4
                            color: "#f0060b16"
                            border.color: "#708aa6dc"
                            border.width: 1

                            ColumnLayout {
                                id: plate
                                anchors.centerIn: parent
                                spacing: 1

                                RowLayout {
                                    Layout.fillWidth: true
                                    spacing: 3
                                    layoutDirection: plateAt.x > root.width / 2 ? Qt.RightToLeft : Qt.LeftToRight

                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        spacing: 1

                                        StatBar { fill: status.row.shieldBar.fill; tone: root.shieldTone; marked: marks.count > 0 }
                                        StatBar { fill: status.row.armorBar.fill; tone: root.armorTone; marked: marks.count > 0 }
                                        StatBar { fill: status.row.hullBar.fill; tone: status.row.hullBar.color; implicitHeight: 6; marked: marks.count > 0 }
                                        StatBar { fill: status.row.energyBar.fill; tone: root.energyTone; implicitHeight: 3; marked: marks.count > 0 }
                                    }
                                    Row {
                                        visible: marks.count > 0
                                        spacing: 1

                                        Repeater {
                                            id: marks

                                            model: status.row.marks.model

                                            UiImage {
                                                required property var row
                                                widget: row.icon
                                                size: 20
                                            }
                                        }
                                    }
                                }
                                GridLayout {
                                    Layout.fillWidth: true
                                    Layout.topMargin: 1
                                    columns: 2
                                    rowSpacing: 0
                                    columnSpacing: 4

                                    Figure { widget: status.row.shieldText; tone: root.shieldTone }
                                    Figure {
                                        widget: status.row.armorText
                                        tone: root.armorTone
                                        horizontalAlignment: Text.AlignRight
                                    }
                                    Figure { widget: status.row.hullText; font.weight: Font.Bold }
                                    Figure {
                                        widget: status.row.energyText
                                        tone: root.energyTone
                                        horizontalAlignment: Text.AlignRight
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
        UiRepeater {
            widget: root.screen.damageNumbers

            UiPin {
                id: number

                required property var row

                widget: row.pin
                z: 1000

                // Beside the ship's plate, on the side that the screen picks (until it has, away from the middle of
                // the view where there is room), above the other numbers of its ship, and kept inside the field.
                Rectangle {
                    id: bubble

                    objectName: "number"

                    // Once placed, the pin stands where the number's left edge goes, level with the middle of
                    // its ship's plate.
                    readonly property bool placed: number.widget.shifted
                    readonly property real lift: number.widget.lift * height
                    readonly property real rightX: 46 * root.pinScale
                    readonly property real leftX: -46 * root.pinScale - width
                    readonly property bool roomRight: number.x + rightX + width <= root.field.x + root.field.width
                    readonly property bool roomLeft: number.x + leftX >= root.field.x
                    readonly property real wantX: placed ? 0
                                                  : (number.x > root.width / 2 ? roomRight || !roomLeft : !roomLeft)
                                                    ? rightX : leftX
                    readonly property real middle: placed ? 0 : -27 * root.pinScale

                    x: Math.max(root.field.x - number.x,
                                Math.min(wantX, root.field.x + root.field.width - width - number.x))
                    y: Math.max(root.field.y - number.y,
                                Math.min(middle - height / 2 - lift,
                                         root.field.y + root.field.height - height - number.y))
                    width: figure.implicitWidth + 12 * root.pinScale
                    height: figure.implicitHeight
                    radius: height / 2
                    // Dark enough that the number reads over the brightest fire or sun behind it.
                    color: "#e0000000"

                    Binding {
                        target: number.widget
                        property: "footprintWidth"
                        value: root.width > 0 ? bubble.width / root.width : 0
                    }
                    Binding {
                        target: number.widget
                        property: "footprintHeight"
                        value: root.height > 0 ? bubble.height / root.height : 0
                    }

                    UiLabel {
                        id: figure
                        anchors.centerIn: parent
                        widget: number.row.text
                        font.pixelSize: Math.max(19 * root.pinScale, Theme.letter)
                        font.weight: Font.Bold
                        style: Text.Outline
                        styleColor: "black"
                    }
                }
            }
        }
    }

    UiLabel {
        id: title
        // Long names are elided clear of the controls at the sides.
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 320
        horizontalAlignment: Text.AlignHCenter
        y: Theme.topBar
        widget: root.screen.victoryText
        visible: text !== ""
        font.pixelSize: Theme.title
        font.weight: Font.DemiBold
        tone: Theme.accent
        style: Text.Outline
        styleColor: "#c0000000"
    }

    ColumnLayout {
        id: controls
        anchors.right: parent.right
        anchors.rightMargin: Theme.pad
        y: Theme.topBar + Theme.gap
        spacing: Theme.gap

        UiButton { Layout.fillWidth: true; widget: root.screen.hideBattleButton; glyph: "left"; text: "Leave" }
        UiButton { Layout.fillWidth: true; widget: root.screen.cameraLock; text: "Camera" }
        UiButton { Layout.fillWidth: true; widget: root.screen.trails; text: "Trails" }
        UiButton { Layout.fillWidth: true; widget: root.screen.abilityGuide; glyph: "bolt"; text: "Abilities" }
        UiColumn {
            Layout.fillWidth: true
            widget: root.screen.battleActiveScreen
            spacing: Theme.gap

            UiButton { Layout.fillWidth: true; widget: root.screen.aiEnabledButton; text: "Fleet AI" }
            // Kept a finger's slip away from the other controls on a phone.
            UiButton {
                Layout.fillWidth: true
                Layout.topMargin: Theme.phone ? Theme.slip - Theme.gap : 0
                widget: root.screen.retreatButton
                text: "Retreat"
                danger: true
            }
        }
    }

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: bar.top
        anchors.bottomMargin: Theme.gap

        Repeater {
            model: [[root.screen.lowEnergy, "Not enough energy"], [root.screen.cooldownNotUp, "Ability not ready"]]

            UiItem {
                required property var modelData

                Layout.alignment: Qt.AlignHCenter
                widget: modelData[0]
                implicitWidth: warning.implicitWidth + 2 * Theme.pad
                implicitHeight: warning.implicitHeight + Theme.gap

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: "#d06e1f1c"
                    border.color: Theme.bad
                }
                Caption {
                    id: warning
                    anchors.centerIn: parent
                    text: parent.modelData[1]
                    font.pixelSize: Theme.large
                }
            }
        }
    }

    Panel {
        id: bar

        anchors.horizontalCenter: parent.horizontalCenter
        // On a phone the bar moves left as far as it must to stand clear of the retreat above its right end.
        anchors.horizontalCenterOffset: Theme.phone ? Math.min(0, controls.x - Theme.slip - (parent.width + width) / 2) : 0
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        padding: Theme.gap
        visible: root.screen.battleActiveScreen.shown && root.screen.abilityBar.shown
        scale: root.screen.abilityBar.scale
        transformOrigin: Item.Bottom

        UiRow {
            widget: root.screen.abilityBar
            spacing: Theme.gap

            ColumnLayout {
                Layout.preferredWidth: 190
                spacing: Theme.tight

                Caption { text: "Energy"; color: Theme.muted; font.pixelSize: Theme.small }
                UiLabel { widget: root.screen.energyText; font.pixelSize: Theme.large }
                UiBar { Layout.fillWidth: true; widget: root.screen.energyBar; tone: root.energyTone }
            }
            // The cooldown that every ability shares.
            Rectangle {
                implicitWidth: 128
                implicitHeight: 128
                radius: Theme.radius
                color: Theme.well
                border.color: Theme.border

                Slot {
                    anchors.fill: parent
                    anchors.margins: Theme.tight
                    timer: root.screen.mainCooldownTimer
                    face: Icon { anchors.centerIn: parent; sprite: "Icons/Signs/timer"; size: 60 }
                    captions: Caption {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: "Cooldown"
                        color: Theme.muted
                        font.pixelSize: Theme.small
                    }
                }
            }
            UiRepeater {
                widget: root.screen.abilityButtons

                UiTile {
                    id: ability

                    required property var row

                    widget: row.button
                    implicitWidth: 128
                    implicitHeight: 128
                    padding: Theme.tight

                    contentItem: Item {
                        Slot {
                            anchors.fill: parent
                            timer: ability.row.timer
                            face: [
                                UiImage { anchors.centerIn: parent; widget: ability.row.abilityIcon; size: 66 },
                                Caption {
                                    anchors.centerIn: parent
                                    visible: !ability.row.abilityIcon.shown
                                    text: "—"
                                    color: Theme.muted
                                }
                            ]
                            captions: [
                                UiLabel { widget: ability.row.energyCostText; tone: "#c9a4ff"; font.pixelSize: Theme.small },
                                Item { Layout.fillWidth: true },
                                UiLabel { widget: ability.row.targetsText; tone: Theme.muted; font.pixelSize: Theme.small }
                            ]
                        }
                        UiItem {
                            anchors.fill: parent
                            anchors.margins: -4
                            widget: ability.row.selectedMark

                            Rectangle {
                                anchors.fill: parent
                                color: "transparent"
                                radius: Theme.radius
                                border.color: Theme.accent
                                border.width: 3
                            }
                        }
                    }
                }
            }
        }
    }
}
