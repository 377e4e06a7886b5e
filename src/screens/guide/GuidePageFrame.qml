import QtQuick
import QtQuick.Layouts
import Tessaryne

// A help page of one text, over everything else until it is closed.
DialogFrame {
    id: root

    closeButton: screen.close
    panelWidth: 1100

    // Taller than its room, as on a phone, the text scrolls in the dialog and comes to rest on a whole line.
    UiScroll {
        Layout.preferredHeight: Math.min(implicitHeight, 760, root.contentRoom)
        prose: true
        UiParagraph { widget: root.screen.body }
    }
}
