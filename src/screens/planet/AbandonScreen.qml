import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Planet"
    titleLabel: screen.title
    closeButton: screen.cancel

    UiParagraph { widget: root.screen.abandonScreenText }
    UiButton { Layout.alignment: Qt.AlignRight; implicitWidth: 200; widget: root.screen.confirm; danger: true }
}
