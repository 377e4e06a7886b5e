import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Slot Specialty"
    closeButton: screen.close

    Card {
        Layout.fillWidth: true

        UiParagraph { widget: root.screen.possibleSpecialtiesText }
    }
    RowLayout {
        UiParagraph { widget: root.screen.specialtySlotCostText }
        UiButton { Layout.alignment: Qt.AlignBottom; widget: root.screen.add; glyph: "dice"; text: "Add Specialty"; primary: true }
    }
}
