import QtQuick
import QtQuick.Layouts
import Tessaryne

// A help page of one text, over everything else until it is closed.
DialogFrame {
    id: root

    closeButton: screen.close
    panelWidth: 1100

    UiScroll {
        Layout.preferredHeight: Math.min(implicitHeight, 760)
        UiParagraph { widget: root.screen.body }
    }
}
