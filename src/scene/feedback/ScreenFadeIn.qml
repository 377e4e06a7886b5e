import QtQuick
import Tessaryne

// Black over everything, lifting; it takes no clicks.
ScreenLayout {
    id: root

    UiItem {
        anchors.fill: parent
        widget: root.screen.fadeScreen

        Rectangle { anchors.fill: parent; color: "black" }
    }
}
