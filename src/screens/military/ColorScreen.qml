import QtQuick
import QtQuick.Layouts
import Tessaryne

// Stands aside, so that the painted preview shows: on the left, where the notices that answer it never stand.
ScreenLayout {
    id: root

    Panel {
        x: Theme.gap
        y: Theme.topBar + Theme.gap
        width: 540

        TitleBar { titleLabel: root.screen.title; closeButton: root.screen.close; fontSize: Theme.large }
        RowLayout {
            spacing: Theme.gap

            // The pickers' handles reach half their size past the fields' edges, so the captions stand as far above.
            ColumnLayout {
                spacing: Theme.gap
                Caption { text: "Primary" }
                UiColorPicker { widget: root.screen.primaryPicker }
            }
            ColumnLayout {
                spacing: Theme.gap
                Caption { text: "Secondary" }
                UiColorPicker { widget: root.screen.secondaryPicker }
            }
        }
        UiRow {
            widget: root.screen.shipOnly
            spacing: Theme.tight

            Icon { sprite: "Icons/Resources/TimeCrystal"; size: 30 }
            Caption { text: "Painting a ship costs time crystals." }
        }
        UiButton { Layout.fillWidth: true; widget: root.screen.apply; text: "Apply Colors"; primary: true }
        UiButton { Layout.fillWidth: true; widget: root.screen.savePlacement; glyph: "edit"; text: "Save Emblem Placement" }
    }
}
