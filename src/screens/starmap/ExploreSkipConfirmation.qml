import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Skip Exploration"
    closeButton: screen.no

    Caption {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: "A fleet is still exploring this star. Spend Time Crystals to finish the exploration now?"
    }
    RowLayout {
        spacing: Theme.gap

        Spacer {}
        UiButton { widget: root.screen.no; text: "Wait" }
        UiButton { widget: root.screen.yes; sprite: "Icons/Resources/TimeCrystal"; text: "Skip"; primary: true }
    }
}
