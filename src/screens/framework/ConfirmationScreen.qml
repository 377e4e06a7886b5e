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
        spacing: Theme.gap

        Spacer {}
        UiButton { implicitWidth: 160; widget: root.screen.no; text: "No" }
        UiButton { implicitWidth: 160; widget: root.screen.yes; text: "Yes"; danger: true }
    }
}
