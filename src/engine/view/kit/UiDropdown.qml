pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tessaryne

// A choice as a dropdown.
T.AbstractButton {
    id: root

    required property ChoiceState widget
    // Anything but plain text is only for options that have been through the markup translator.
    property int textFormat: Text.PlainText

    implicitWidth: 260
    implicitHeight: Theme.touch
    leftPadding: 16
    rightPadding: 48
    visible: widget.shown
    enabled: widget.enabled
    opacity: enabled ? 1 : 0.4
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    onClicked: menu.visible = !menu.visible
    onVisibleChanged: menu.close()

    contentItem: Caption { textFormat: root.textFormat; text: root.widget.options[root.widget.index] ?? "" }
    background: ControlFace { control: root; down: root.down; lit: menu.visible }
    indicator: Icon {
        x: root.width - width - Theme.gap
        y: (root.height - height) / 2
        size: 26
        sprite: "Icons/Ui/down"
    }

    // The popup fills the window, outside the scaled canvas, so the list inside it is placed and scaled by hand.
    T.Popup {
        id: menu

        property point corner

        parent: T.Overlay.overlay
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        onAboutToShow: {
            const below = root.mapToItem(parent, 0, root.height + 4)
            const tall = sheet.height * Theme.scale
            const above = root.mapToItem(parent, 0, -4).y - tall
            corner = Qt.point(below.x, below.y + tall <= height ? below.y : Math.max(0, above))
        }

        contentItem: MouseArea {
            onPressed: menu.close()
            onWheel: wheel => wheel.accepted = true

            Rectangle {
                id: sheet
                x: menu.corner.x
                y: menu.corner.y
                width: root.width
                height: Math.min(root.widget.options.length, 8.5) * Theme.touch + 8
                scale: Theme.scale
                transformOrigin: Item.TopLeft
                radius: Theme.radius
                color: Qt.darker(Theme.control, 1.4)
                border.color: Theme.border

                ListView {
                    id: options

                    anchors.fill: parent
                    anchors.margins: 4
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    // Options are made only when they come into sight, for the reason given in UiList.
                    cacheBuffer: 0
                    model: menu.visible ? root.widget.options : []
                    T.ScrollBar.vertical: ScrollThumb {}

                    ScrollHandling { view: options }

                    delegate: T.AbstractButton {
                        id: option

                        required property int index
                        required property string modelData

                        objectName: "option" + index
                        width: sheet.width - 8
                        height: Theme.touch
                        leftPadding: Theme.gap
                        hoverEnabled: true
                        onClicked: {
                            root.widget.Change(index)
                            menu.close()
                        }
                        contentItem: Caption {
                            textFormat: root.textFormat
                            text: option.modelData
                            color: option.index === root.widget.index ? Theme.accent : Theme.text
                        }
                        background: Rectangle { visible: option.hovered; radius: 6; color: Theme.control }
                    }
                }
            }
        }
    }
}
