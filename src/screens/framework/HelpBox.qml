import QtQuick
import Tessaryne

DialogFrame {
    id: root

    title: "Help"
    closeButton: screen.close
    panelWidth: 900

    UiScroll {
        widget: root.screen.self
        UiParagraph { widget: root.screen.helpBody }
    }
}
