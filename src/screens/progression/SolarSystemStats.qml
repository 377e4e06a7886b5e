import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    title: "Solar System"
    closeButton: screen.close
    maximumWidth: 1700
    tools: [ HelpMark { widget: root.screen.help } ]

    Heading { text: "Stellar Representative" }
    UiLeader { Layout.fillWidth: true; leader: root.screen.stellarRepEntry }
    UiLabel { widget: root.screen.noRepText; tone: Theme.muted }
    UiButton { widget: root.screen.representatives; glyph: "person"; text: "Choose a Representative" }
    Rule {}
    Heading { text: "Honorariums" }
    RowLayout {
        spacing: Theme.gap

        Icon { sprite: "Icons/Resources/Credits" }
        UiLabel { widget: root.screen.honorariumCountText; font.pixelSize: Theme.large }
        Item { Layout.preferredWidth: Theme.pad }
        UiParagraph { Layout.fillWidth: false; widget: root.screen.nextHonorariumInText }
        Item { Layout.fillWidth: true }
        UiInput { widget: root.screen.honorariumInput; placeholderText: "Amount to spend" }
        UiButton { widget: root.screen.spend; text: "Spend"; primary: true }
    }
    Item { Layout.fillHeight: true }
}
