import QtQuick
import Tessaryne

ScreenLayout {
    id: root

    BannerFace { y: root.height * 0.66; label: root.screen.textBody; closeButton: root.screen.close }
}
