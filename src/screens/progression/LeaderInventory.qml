pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenFrame {
    id: root

    titleLabel: screen.leaderHeaderText
    closeButton: screen.close
    tools: [
        Caption { text: "Commanders:" },
        UiLabel { widget: root.screen.fleetCommanderCountText; tone: Theme.accent },
        Caption { Layout.leftMargin: Theme.gap; text: "Representatives:" },
        UiLabel { Layout.rightMargin: Theme.gap; widget: root.screen.stellarRepCountText; tone: Theme.accent }
    ]

    UiTabs { widget: root.screen.tabs }
    UiLabel { widget: root.screen.noLeaders; tone: Theme.muted }
    // The list shows only whole cards.
    WholeRows {
        id: place

        view: list

        UiList {
            id: list

            width: place.width
            height: place.height
            widget: root.screen.leaders
            // On a phone a Dismiss at a card's foot stands clear of the next card.
            spacing: Theme.phone ? Theme.slip : Theme.tight

            delegate: UiLeader {
                required property var row

                width: list.rowWidth
                leader: row
            }
        }
    }
}
