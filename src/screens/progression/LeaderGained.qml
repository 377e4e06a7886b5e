import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "New Leader"
    closeButton: screen.close
    // As wide as the name and the two traits: a gained leader has no orders to make room for. A phone's larger
    // letters take the wider panel.
    panelWidth: Theme.phone ? 1500 : 1040

    UiLeader { Layout.fillWidth: true; leader: root.screen.entry }
}
