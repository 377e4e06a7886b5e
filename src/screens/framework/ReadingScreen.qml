import QtQuick
import Tessaryne

DialogFrame {
    id: root

    titleLabel: screen.title
    closeButton: screen.close
    panelWidth: 1000

    UiScroll {
        widget: root.screen.self
        UiParagraph { widget: root.screen.text }
    }
}
