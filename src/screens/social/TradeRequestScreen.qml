import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Trade with a Player"
    closeButton: screen.close
    panelWidth: 700

    Caption { text: "Tap a player's chat line to fill in the name."; color: Theme.muted }
    UiInput { Layout.fillWidth: true; widget: root.screen.tradeRequestNameInput; placeholderText: "Corporation name" }
    RowLayout {
        Spacer {}
        UiButton { widget: root.screen.request; glyph: "trade"; text: "Ask to Trade"; primary: true }
    }
}
