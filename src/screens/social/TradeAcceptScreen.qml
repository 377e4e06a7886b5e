import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Trade Request"
    closeButton: screen.decline
    panelWidth: 640

    UiParagraph { widget: root.screen.requestersNameText; font.pixelSize: Theme.large; horizontalAlignment: Text.AlignHCenter }
    RowLayout {
        Spacer {}
        UiButton { widget: root.screen.decline; text: "Decline" }
        UiButton { widget: root.screen.accept; glyph: "trade"; text: "Trade"; primary: true }
    }
}
