pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Settings"
    closeButton: screen.close
    maximumWidth: 1500
    tools: UiRow {
        widget: root.screen.presets

        Heading { text: "Quality" }
        UiButton { widget: root.screen.low; text: "Low" }
        UiButton { widget: root.screen.medium; text: "Medium" }
        UiButton { widget: root.screen.high; text: "High" }
    }

    UiTabs { widget: root.screen.page }
    // No card shows cut where the page scrolls, as on a phone.
    WholeRowGrid {
        id: grid

        visible: root.screen.rows.shown
        list: root.screen.rows
        minimumCellWidth: 600
        // A card holds a control a finger high.
        naturalCellHeight: Math.max(82, Theme.finger + 2 * 8 + Theme.tight)
        under: Theme.tight

        delegate: Card {
            id: cell

            required property var row

            width: grid.cellWidth - Theme.tight
            height: grid.cellHeight - Theme.tight
            padding: 8

            RowLayout {
                UiLabel { Layout.leftMargin: Theme.gap; widget: cell.row.title }
                HelpMark { widget: cell.row.help }
                Spacer {}
                UiToggle { Layout.rightMargin: Theme.gap; widget: cell.row.toggle }
                UiDropdown { widget: cell.row.dropdown }
                UiSlider { Layout.rightMargin: Theme.gap; implicitWidth: 360; widget: cell.row.slider }
            }
        }
    }
    UiColumn {
        widget: root.screen.account

        Card {
            Layout.fillWidth: true
            padding: Theme.pad

            Heading { text: "Delete account"; color: Theme.bad }
            Caption {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: "This asks the server to erase your corporation with all its planets and ships. It cannot be undone."
            }
            RowLayout {
                // Clear of the text by more than a finger's slip on a phone.
                spacing: Theme.phone ? Theme.slip : Theme.gap

                UiInput { implicitWidth: 420; widget: root.screen.deleteInput; placeholderText: "Type Delete to confirm" }
                UiButton { widget: root.screen.deleteAccount; glyph: "trash"; text: "Delete"; danger: true }
            }
        }
        Spacer { vertical: true }
    }
    Rule {}
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        UiButton { widget: root.screen.changelog; text: "Changelog" }
        UiButton { widget: root.screen.thanks; text: "Thanks" }
        Spacer {}
        UiButton { widget: root.screen.logOut; glyph: "left"; text: "Log Out" }
        UiButton { widget: root.screen.exit; glyph: "power"; text: "Exit Game" }
    }
}
