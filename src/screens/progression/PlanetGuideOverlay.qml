import QtQuick
import QtQuick.Layouts
import Tessaryne

ScreenLayout {
    id: root

    component Side: Panel {
        y: Theme.topBar + Theme.gap
        // Over the planet screen's panels, which are a little wider on a phone.
        width: Theme.phone ? 440 : 420
        height: parent.height - y - Theme.gap
        padding: Theme.gap + 4
    }
    component Topic: ColumnLayout {
        id: topic

        property string title
        property string text

        spacing: 2

        Heading { text: topic.title }
        Text {
            Layout.fillWidth: true
            text: topic.text
            wrapMode: Text.Wrap
            color: Theme.text
            font.family: Theme.font
            font.pixelSize: Theme.small
        }
    }

    Side {
        x: Theme.gap
        widget: root.screen.planetGuideOverlayLeft

        TitleBar { title: "The Planet Screen"; fontSize: Theme.large }
        Rule {}
        UiScroll {
            prose: true
            spacing: Theme.gap

            Topic { title: "Statistics"; text: "The planet's habitability, standard of living, electricity and water. The arrows at the top step through your own planets." }
            Topic { title: "People"; text: "Workers, educated workers and tourists on this planet, and across your corporation." }
            Topic { title: "History"; text: "Who has owned the planet before you." }
            Topic { title: "Orders"; text: "Rename, abandon or destroy the planet, terraform it, choose the consumables that its people get, and look over its solar system." }
            Topic { title: "Building Slots"; text: "Twelve ground slots, six orbital and four for defences stand between the two panels. Tap a slot to build on it or to see its building." }
        }
        Item { Layout.fillHeight: true }
    }
    Side {
        x: parent.width - width - Theme.gap
        widget: root.screen.planetGuideOverlayRight

        TitleBar { title: "Income"; fontSize: Theme.large; closeButton: root.screen.close }
        Rule {}
        Topic { title: "Revenue"; text: "What the planet earns." }
        Topic { title: "Costs"; text: "What the planet pays: wages, upkeep and its part of the military budget." }
        Topic { title: "Materials"; text: "What the planet's buildings make and use. Refresh to ask for the latest figures." }
        Item { Layout.fillHeight: true }
    }
}
