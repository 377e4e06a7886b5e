import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Request"
    titleLabel: screen.joinRequestScreenTitleText
    closeButton: screen.decline
    panelWidth: 700

    UiParagraph { widget: root.screen.joinRequestBodyText; font.pixelSize: Theme.large }
    RowLayout {
        Spacer {}
        UiButton { widget: root.screen.decline; text: "Decline" }
        UiButton { widget: root.screen.accept; glyph: "check"; text: "Accept"; primary: true }
    }
}
