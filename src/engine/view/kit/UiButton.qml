import QtQuick
import QtQuick.Layouts
import Tessaryne

// A button with a text, a picture or both. `glyph` names a line icon under Icons/Ui; `sprite` any picture.
UiTile {
    id: root

    property bool primary
    property bool danger
    // A slip onto it would lose something, so on a phone it stands apart from other controls. A warning's red alone
    // is not destructive.
    property bool destructive: danger
    property string glyph
    property string sprite
    // The picture stands above the text.
    property bool stacked
    property int iconSize: stacked ? 40 : 30
    property int fontSize: stacked ? Theme.small : Theme.body
    readonly property color ink: (widget.tinted ? widget.color.hslLightness > 0.5 : primary) ? Theme.ink : Theme.text

    base: primary ? Theme.accent : danger ? "#6e1f1c" : Theme.control
    horizontalPadding: caption.visible && !stacked ? Theme.pad - 4 : Theme.tight
    verticalPadding: Theme.tight

    contentItem: Item {
        implicitWidth: parts.implicitWidth
        implicitHeight: parts.implicitHeight

        GridLayout {
            id: parts
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            flow: root.stacked ? GridLayout.TopToBottom : GridLayout.LeftToRight
            columnSpacing: 10
            rowSpacing: Theme.tight

            Icon {
                Layout.alignment: Qt.AlignCenter
                visible: sprite !== ""
                size: root.iconSize
                sprite: root.widget.sprite || root.sprite || (root.glyph && "Icons/Ui/" + root.glyph)
                tint: sprite.startsWith("Icons/Ui/") ? root.ink : undefined
            }
            Caption {
                id: caption
                Layout.fillWidth: true
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                textFormat: root.widget.format
                text: root.widget.text || root.text
                color: root.ink
                font.pixelSize: Math.max(root.fontSize, Theme.letter)
                font.weight: Font.Medium
            }
        }
    }
}
