import QtQuick
import Tessaryne

ScreenLayout {
    id: root

    // Under the news strip, clear of the side panels of the game and of the login form, which both hold the middle.
    BannerFace {
        y: Theme.topBar + 60
        maximumWidth: 900
        label: root.screen.centerText
        closeButton: root.screen.close
    }
}
