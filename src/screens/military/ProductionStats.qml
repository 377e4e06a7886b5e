import QtQuick
import QtQuick.Layouts
import Tessaryne

// Beside the previewed hull, which the 3D view shows in the middle.
ScreenLayout {
    id: root

    Panel {
        x: Theme.gap
        y: Theme.topBar + Theme.gap
        width: 520
        height: Math.min(implicitHeight, root.height - y - Theme.gap)

        TitleBar { titleLabel: root.screen.shipType; closeButton: root.screen.back; fontSize: Theme.large }
        PhoneScroll {
            UiLabel { widget: root.screen.combatPower }
            UiLabel { widget: root.screen.upkeep }
            UiLabel { widget: root.screen.weaponSlots }
            UiLabel { widget: root.screen.supportSlots }
            Rule {}
            UiLabel { widget: root.screen.shield }
            UiLabel { widget: root.screen.armor }
            UiLabel { widget: root.screen.hull }
            UiLabel { widget: root.screen.defense }
            Rule {}
            UiParagraph { widget: root.screen.modifier; tone: Theme.muted }
            UiParagraph { widget: root.screen.modifier2; tone: Theme.muted }
        }
        RowLayout {
            spacing: Theme.gap

            UiButton { Layout.fillWidth: true; widget: root.screen.back; glyph: "left"; text: "Back" }
            UiButton { Layout.fillWidth: true; widget: root.screen.build; text: "Build"; primary: true }
        }
    }
}
