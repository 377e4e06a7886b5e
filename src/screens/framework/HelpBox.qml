import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Help"
    closeButton: screen.close
    panelWidth: 900

    // Taller than its room, as a long text on a phone, it scrolls in the dialog and comes to rest on a whole line.
    UiScroll {
        Layout.preferredHeight: Math.min(implicitHeight, root.contentRoom)
        widget: root.screen.self
        prose: true
        UiParagraph { widget: root.screen.helpBody }
    }
}
