pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaryne

// A choice as a bar of tabs.
RowLayout {
    id: root

    required property ChoiceState widget
    property int fontSize: Theme.body

    Layout.fillHeight: false
    spacing: 2
    visible: widget.shown
    enabled: widget.enabled

    LayoutRepeater {
        model: root.widget.options

        T.AbstractButton {
            id: tab

            required property int index
            required property string modelData
            readonly property bool current: index === root.widget.index

            objectName: "option" + index
            Layout.fillWidth: true
            implicitWidth: implicitContentWidth + 2 * Theme.gap
            implicitHeight: Theme.touch
            hoverEnabled: true
            focusPolicy: Qt.TabFocus
            onClicked: root.widget.Change(index)

            contentItem: Caption {
                text: tab.modelData
                horizontalAlignment: Text.AlignHCenter
                color: tab.current ? Theme.accent : tab.hovered ? Theme.text : Theme.muted
                font.pixelSize: root.fontSize
                font.weight: Font.Medium
            }
            background: Rectangle {
                color: tab.current || tab.down || tab.visualFocus ? Theme.card : "transparent"

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: tab.current ? 3 : 1 / Theme.scale
                    color: tab.current ? Theme.accent : Theme.border
                }
            }
        }
    }
}
