import QtQuick
import QtQuick.Layouts
import Tessaryne

// Draws HealthBars: shield, armour and hull, each a bar with its number.
GridLayout {
    id: root

    required property var bars
    property int fontSize: Theme.small

    Layout.fillHeight: false
    visible: bars.self.shown
    columns: 3
    columnSpacing: Theme.tight
    rowSpacing: 2

    Icon { sprite: "Icons/Ui/shield"; tint: Theme.info; size: root.fontSize + 2 }
    UiBar { Layout.fillWidth: true; implicitWidth: 90; widget: root.bars.shieldBar; tone: Theme.info }
    UiLabel { Layout.minimumWidth: 60; widget: root.bars.shieldText; font.pixelSize: root.fontSize; horizontalAlignment: Text.AlignRight }
    Icon { sprite: "Icons/Ui/crate"; tint: Theme.accent; size: root.fontSize + 2 }
    UiBar { Layout.fillWidth: true; implicitWidth: 90; widget: root.bars.armorBar; tone: Theme.accent }
    UiLabel { Layout.minimumWidth: 60; widget: root.bars.armorText; font.pixelSize: root.fontSize; horizontalAlignment: Text.AlignRight }
    Icon { sprite: "Icons/Ui/plus"; tint: Theme.good; size: root.fontSize + 2 }
    UiBar { Layout.fillWidth: true; implicitWidth: 90; widget: root.bars.hpBar; tone: Theme.good }
    UiLabel { Layout.minimumWidth: 60; widget: root.bars.hpText; font.pixelSize: root.fontSize; horizontalAlignment: Text.AlignRight }
}
