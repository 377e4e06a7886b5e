import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenLayout {
    id: root

    component Readout: RowLayout {
        id: readout

        required property var parts
        readonly property font figures: figure.font

        spacing: 2

        UiImage { widget: readout.parts.icon; size: Theme.phone ? 24 : 28 }
        // On a phone, whose letters are large already, as small as they may be, so that a large change shows whole;
        // a larger one still is cut at its end, the amount staying whole, since no letter may be smaller there. On a
        // desktop a change too large for the bar takes smaller letters: the figures keep their format, and all of
        // them show.
        Item {
            Layout.fillWidth: true
            implicitWidth: whole.implicitWidth
            implicitHeight: figure.implicitHeight

            UiLabel {
                id: figure

                readonly property int size: Theme.phone ? Theme.small : Theme.small + 1

                width: parent.width
                widget: readout.parts.text
                font.pixelSize: !Theme.phone && whole.implicitWidth > width && width > 0
                                ? Math.max(15, Math.floor(size * width / whole.implicitWidth)) : size
                font.weight: Font.Medium
            }
            // The readout at its usual letter, measured.
            Text {
                id: whole

                visible: false
                textFormat: figure.textFormat
                text: figure.markup
                font.family: figure.font.family
                font.weight: Font.Medium
                font.pixelSize: figure.size
            }
        }
    }

    // Only the arrow of a tracker's choice shows; the readout beside it names the resource. On a phone the two
    // stand side by side, a finger wide, and each shows the picture of the resource it tracks.
    component Tracker: UiDropdown {
        id: tracker

        required property var parts

        implicitWidth: Theme.phone ? Math.max(Theme.finger, 80) : 40
        implicitHeight: Math.max(28, Theme.finger)
        rightPadding: 0
        leftPadding: Theme.phone ? Theme.gap : 16
        contentItem: Item {
            UiImage {
                anchors.verticalCenter: parent.verticalCenter
                visible: Theme.phone && tracker.parts.icon.shown
                widget: tracker.parts.icon
                size: 28
            }
        }
    }

    Panel {
        x: Theme.gap
        y: Theme.tight
        // On a phone it leaves room beside it for seven navigation tabs, and for a folded tutorial tip.
        width: Theme.phone ? 846 : 800
        height: Theme.phone ? Theme.finger + 4 : 70
        padding: Theme.phone ? 2 : Theme.tight

        RowLayout {
            Layout.leftMargin: Theme.tight
            spacing: Theme.phone ? Theme.tight : Theme.gap

            // On a phone as wide as credits of eight figures need, which leaves the rest to the trackers and their
            // changes.
            ColumnLayout {
                Layout.fillWidth: false
                Layout.preferredWidth: Theme.phone ? 24 + 2 + Math.ceil(eightFigures.advanceWidth) : 210
                spacing: 2

                Readout { id: credits; parts: root.screen.credits }
                Readout { parts: root.screen.crystals }
                TextMetrics { id: eightFigures; font: credits.figures; text: ":99,999,999" }
            }
            Rectangle { Layout.fillHeight: true; implicitWidth: 1 / Theme.scale; color: Theme.border }
            ColumnLayout {
                spacing: 2

                Readout { parts: root.screen.trackerOne }
                Readout { parts: root.screen.trackerTwo }
            }
            // A positioner, not a layout: a grid layout kept the old sizes of the two when the window was resized.
            Grid {
                columns: Theme.phone ? 2 : 1
                rowSpacing: 2
                columnSpacing: Theme.tight

                Tracker { widget: root.screen.trackerOneDropdown; parts: root.screen.trackerOne }
                Tracker { widget: root.screen.trackerTwoDropdown; parts: root.screen.trackerTwo }
            }
            Rectangle { Layout.fillHeight: true; implicitWidth: 1 / Theme.scale; color: Theme.border }
            // On a phone the heading and the budget take a line each: about seven letters wide for a budget of four
            // figures, and two and a half high for the two lines of this text, wherever the letters are large for
            // the canvas. The size is the item's own, which the row follows when the window is resized.
            Item {
                id: budget

                implicitWidth: Theme.phone ? Math.max(170, 7 * Theme.small) : 160
                implicitHeight: Theme.phone ? Math.ceil(2.5 * Theme.small) : budgetText.implicitHeight

                UiLabel {
                    id: budgetText

                    anchors.fill: parent
                    widget: root.screen.militaryBudgetText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    tone: Theme.muted
                    font.pixelSize: Theme.small
                }
            }
        }
    }
}
