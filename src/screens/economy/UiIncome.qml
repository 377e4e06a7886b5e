pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ColumnLayout {
    id: root

    required property var income

    component Mark: HelpMark {
        implicitWidth: Math.max(44, Theme.finger)
        implicitHeight: Math.max(34, Theme.finger)
    }
    // A kept secret leaves the figure's caption and help, with a dash for its value.
    component Figure: RowLayout {
        id: figure

        required property string title
        required property LabelState label

        Layout.fillHeight: false
        visible: label.shown || root.income.incomeHiddenMessage.shown

        // On a phone the row is as high as its help mark, with room for the caption in two lines.
        Caption { Layout.fillWidth: true; text: figure.title; color: Theme.muted; wrapMode: Theme.phone ? Text.WordWrap : Text.NoWrap }
        UiLabel { Layout.maximumWidth: 200; widget: figure.label; font.weight: Font.Medium }
        Caption { visible: !figure.label.shown; text: "—"; color: Theme.muted }
    }

    ColumnLayout {
        spacing: Theme.tight

        Figure { title: "Revenue"; label: root.income.revenueText; Mark { widget: root.income.revenueHelp } }
        Figure { title: "Wages"; label: root.income.wagesText; Mark { widget: root.income.wagesHelp } }
        Figure { title: "Upkeep"; label: root.income.upkeepText; Item { implicitWidth: Math.max(44, Theme.finger); implicitHeight: Math.max(34, Theme.finger) } }
        Figure { title: "Military Budget"; label: root.income.militaryBudgetText; Mark { widget: root.income.budgetHelp } }
        UiTabs { widget: root.income.tabs }
        // The list shows only whole rows.
        WholeRows {
            id: place

            // Within the panel's room, which on a phone's planet screen is less than the list's usual three rows.
            Layout.minimumHeight: Theme.touch
            visible: root.income.rows.shown
            view: list

            UiList {
                id: list
                width: place.width
                height: place.height
                widget: root.income.rows
                emptyText: "Nothing is made or used."

                delegate: RowLayout {
                    id: entry

                    required property var row

                    width: list.rowWidth
                    spacing: Theme.gap

                    UiImage { widget: entry.row.icon; size: 36 }
                    UiLabel { Layout.fillWidth: true; widget: entry.row.name; font.pixelSize: Theme.small + 1 }
                    UiLabel { widget: entry.row.amount; font.pixelSize: Theme.small + 1 }
                }
            }
        }
    }
    UiParagraph {
        Layout.fillHeight: true
        widget: root.income.incomeHiddenMessage
        tone: Theme.muted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
