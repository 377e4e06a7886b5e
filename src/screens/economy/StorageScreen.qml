import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Storage"
    closeButton: screen.close
    tools: [
        UiImage { widget: root.screen.creditsIcon; size: 34 },
        UiLabel { Layout.leftMargin: -Theme.tight; Layout.rightMargin: Theme.gap; widget: root.screen.creditsText },
        UiButton { widget: root.screen.limits; glyph: "gauge"; text: "Production Limits" }
    ]

    RowLayout {
        Layout.fillHeight: false
        spacing: 2 * Theme.pad

        UiTabs { Layout.fillWidth: false; Layout.preferredWidth: 720; widget: root.screen.tabs }
        ColumnLayout {
            UiLabel { Layout.fillWidth: true; widget: root.screen.storageLimitText }
            UiBar { Layout.fillWidth: true; widget: root.screen.storageBar }
        }
    }
    StorageShelf { widget: root.screen.industryStorage }
    StorageShelf { widget: root.screen.citizenStorage }
    StorageShelf { widget: root.screen.miscStorage }
}
