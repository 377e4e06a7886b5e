pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Controls"
    closeButton: screen.close
    tools: UiPager { pager: root.screen.pager }

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.pad

        UiToggle { widget: root.screen.toggle; text: "Toggle" }
        UiSlider { widget: root.screen.slider }
        UiDropdown { widget: root.screen.dropdown }
        UiBar { widget: root.screen.bar }
        UiLabel { widget: root.screen.label }
    }
    Card {
        Layout.fillWidth: true

        UiCostList { Layout.fillWidth: true; widget: root.screen.costs; columns: 4 }
    }
    RowLayout {
        spacing: Theme.pad

        UiList {
            id: list
            widget: root.screen.list

            delegate: UiButton {
                required property var row

                width: list.rowWidth
                widget: row.button
            }
        }
        UiGrid {
            id: grid
            widget: root.screen.grid
            emptyText: "Nothing here yet."
            minimumCellWidth: 120
            cellHeight: Theme.touch

            delegate: UiButton {
                required property var row

                width: grid.cellWidth - Theme.tight
                widget: row.button
            }
        }
        UiColorPicker { Layout.fillWidth: false; widget: root.screen.picker; withAlpha: true }
    }
}
