import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaryne

// A side's ships in a battle's dialog. On a phone, where a fleet of twelve is taller than the room under the names,
// they scroll and show only whole rows; on a desktop they show whole as they stand.
WholeRows {
    id: place

    required property ListState ships
    property color figureTone: Theme.muted

    Layout.preferredHeight: pairs.implicitHeight
    view: shipsView

    Flickable {
        id: shipsView

        readonly property bool scrolls: pairs.implicitHeight > height + 0.5

        width: place.width
        height: place.height
        implicitWidth: pairs.implicitWidth
        contentWidth: width
        contentHeight: pairs.implicitHeight
        interactive: scrolls
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: ScrollThumb { visible: shipsView.scrolls }

        UiTextPairs {
            id: pairs
            width: shipsView.width - (shipsView.scrolls ? 16 : 0)
            widget: place.ships
            figureTone: place.figureTone
        }

        flickableData: [ ScrollHandling { view: shipsView; enabled: shipsView.scrolls && ScrollFeel.sensitivity > 0 } ]
    }
}
