import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    titleLabel: screen.title
    closeButton: screen.close
    // Wider on a phone, whose letters are larger, so that a short text such as the thanks fits without scrolling.
    panelWidth: Theme.phone ? 1400 : 1000

    // Taller than its room, as a long text on a phone, it scrolls in the dialog and comes to rest on a whole line.
    UiScroll {
        Layout.preferredHeight: Math.min(implicitHeight, root.contentRoom)
        widget: root.screen.self
        prose: true
        UiParagraph { widget: root.screen.text }
    }
}
