import QtQuick
import Tessaryne

ScreenLayout {
    id: root

    // Under the news strip, clear of the side panels of the game and of the login form, which both hold the middle.
    BannerFace {
        y: Theme.topBar + 60
        // Between the side panels, however narrow the window: a long message wraps instead. The fleets' panel is
        // wider on a phone.
        maximumWidth: Math.min(900, root.width - 2 * ((Theme.phone ? 480 : 420) + 2 * Theme.gap))
        // On the login screen it stands right of the logo and the form, as the passing notices do.
        anchors.horizontalCenterOffset: Math.max(0, Math.min(Theme.noticeLeft - (root.width - width) / 2, (root.width - width) / 2 - Theme.pad))
        label: root.screen.centerText
        closeButton: root.screen.close
    }
}
