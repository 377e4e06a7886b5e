pragma ComponentBehavior: Bound
import QtQuick
import Tessaryne

ScreenFrame {
    id: root

    title: "Recruit Leaders"
    closeButton: screen.close
    tools: [ HelpMark { widget: root.screen.help } ]

    UiLabel { widget: root.screen.noLeaders; tone: Theme.muted }
    // The list shows only whole cards.
    WholeRows {
        id: place

        view: list

        UiList {
            id: list

            width: place.width
            height: place.height
            widget: root.screen.recruits

            delegate: UiLeader {
                required property var row

                width: list.rowWidth
                leader: row
            }
        }
    }
}
