import QtQuick
import Tessaryne

DialogFrame {
    id: root

    title: "New Leader"
    closeButton: screen.close
    panelWidth: 1500

    UiLeader { leader: root.screen.entry }
}
