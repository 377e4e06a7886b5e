import QtQuick
import QtQuick.Layouts
import Tessaryne

DialogFrame {
    id: root

    title: "Asteroid Mass"
    closeButton: screen.close
    panelWidth: 900

    component Grade: RowLayout {
        id: grade

        property string sprite
        property string name
        property string text

        spacing: Theme.gap

        Icon { Layout.alignment: Qt.AlignTop; sprite: grade.sprite; size: 56 }
        ColumnLayout {
            spacing: 2

            Caption { text: grade.name; font.weight: Font.DemiBold }
            Text {
                Layout.fillWidth: true
                text: grade.text
                wrapMode: Text.Wrap
                color: Theme.muted
                font.family: Theme.font
                font.pixelSize: Theme.small
            }
        }
    }

    // Taller than a phone's dialog: the prose scrolls, and comes to rest on a whole line.
    UiScroll {
        Layout.preferredHeight: Math.min(body.implicitHeight, root.contentRoom)
        prose: true
        spacing: Theme.pad - Theme.tight

        Text {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: Theme.text
            font.family: Theme.font
            font.pixelSize: Theme.body
            text: "New planets and moons are built from the mass of asteroids. An Asteroid Wrangler tows asteroids home, and what they are made of is added to your stock of mass. Every kind of body needs its own mix of the four kinds, shown as its mass cost."
        }
        Grade { sprite: "Icons/Resources/IronOre"; name: "Grade 1 Mass"; text: "Common rock and metal. The bulk of every rocky planet, found in almost every asteroid." }
        Grade { sprite: "Icons/Resources/CopperOre"; name: "Grade 2 Mass"; text: "Dense metal-rich rock, which gives a world its ores." }
        Grade { sprite: "Icons/Resources/IridiumOre"; name: "Grade 3 Mass"; text: "Rare heavy elements, only found in the richest asteroids. Gem and rare-metal worlds need a great deal." }
        Grade { sprite: "Icons/Resources/Hydrogen"; name: "Gaseous Mass"; text: "Frozen gases from comets. Gas giants are made of little else, and oceans and air need it too." }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: Theme.muted
            font.family: Theme.font
            font.pixelSize: Theme.small
            text: "Each asteroid field holds up to 30,000 of each kind. Creation also needs a Gravity Generator."
        }
    }
}
