import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Name"
    titleLabel: screen.title
    closeButton: screen.close

    UiParagraph { widget: root.screen.nameEntryText }
    RowLayout {
        spacing: Theme.gap

        UiInput { Layout.fillWidth: true; widget: root.screen.nameInput; placeholderText: "Name" }
        UiButton { widget: root.screen.generate; glyph: "dice" }
        UiButton { implicitWidth: 160; widget: root.screen.submit; text: "Submit"; primary: true }
    }
}
