import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenLayout {
    id: root

    Panel {
        x: Theme.noticeX(root.width, width)
        y: Theme.topBar + Theme.gap
        width: 660
        height: Math.min(implicitHeight, 560)
        padding: Theme.pad - 4
        spacing: Theme.tight
        border.color: Theme.accent

        TitleBar { titleLabel: root.screen.header; closeButton: root.screen.close; fontSize: Theme.large }
        UiScroll { UiParagraph { widget: root.screen.body } }
        UiButton { Layout.alignment: Qt.AlignRight; widget: root.screen.specialButton }
    }
}
