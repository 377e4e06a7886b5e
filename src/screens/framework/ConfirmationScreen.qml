import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Are you sure?"
    titleLabel: screen.header
    closeButton: screen.no

    UiParagraph { widget: root.screen.body }
    RowLayout {
        // On a phone, Yes stands beyond a finger's slip from No.
        spacing: Theme.phone ? Theme.slip : Theme.gap

        Spacer {}
        UiButton { implicitWidth: 160; widget: root.screen.no; text: "No" }
        UiButton { implicitWidth: 160; widget: root.screen.yes; text: "Yes"; danger: true }
    }
}
