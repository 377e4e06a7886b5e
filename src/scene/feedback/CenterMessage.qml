import QtQuick
import Tessaryne

ScreenLayout {
    id: root

    BannerFace { y: (root.height - height) / 2; label: root.screen.centerText; closeButton: root.screen.close }
}
