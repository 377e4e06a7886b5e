import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaryne

// The room of a scroll view whose rows differ in height. The view, declared inside, takes the whole room and lays
// out its rows there; the room shows it only down to the foot of the last row wholly in sight, and the view comes to
// rest with a row's top at its top, so that no row shows cut. A scroll bar on the view keeps to what shows.
Item {
    id: root

    required property Flickable view
    // The item whose children are the rows: a list's own, or the layout that holds a view's rows or cells.
    property Item rows: view ? view.contentItem : null
    readonly property alias shownHeight: settler.shown
    // Where the row that holds that height of the view's content ends; a control comes into sight whole only with
    // its row.
    function footAt(y) {
        return settler.footAt(y)
    }
    default property alias content: shown.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.minimumHeight: view ? view.Layout.minimumHeight : 0
    implicitWidth: view ? view.implicitWidth : 0
    // It takes the room it is given: on a phone a screen that scrolls as a whole would cut its rows.
    implicitHeight: 0

    Item {
        id: shown

        width: root.width
        height: settler.shown
        clip: true
    }
    RowSettle {
        id: settler

        view: root.view
        rows: root.rows
    }
    Binding {
        readonly property Item bar: root.view ? root.view.T.ScrollBar.vertical : null

        target: bar
        property: "height"
        value: settler.shown
        when: bar !== null && bar.parent === root.view
    }
}
