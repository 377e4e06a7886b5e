import QtQuick
import QtQuick.Layouts
import Tessaryne

// The grades of mass left in an asteroid field, two by two, each as its figure over a bar. It must stay short, for
// quick select sits below the panel that holds it.
GridLayout {
    id: root

    required property var mass

    component Grade: ColumnLayout {
        id: grade

        property string title
        required property ImageState bar
        required property LabelState figure

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 2

        RowLayout {
            Caption { Layout.fillWidth: true; text: grade.title; color: Theme.muted; font.pixelSize: Theme.small - 3 }
            UiLabel { widget: grade.figure; font.pixelSize: Theme.small - 3 }
        }
        UiBar { Layout.fillWidth: true; implicitHeight: 8; widget: grade.bar }
    }

    Layout.fillWidth: true
    visible: mass.self.shown
    columns: 2
    columnSpacing: Theme.gap + Theme.tight
    rowSpacing: Theme.tight

    Grade { title: "Grade 1"; bar: root.mass.grade1MassFillBar; figure: root.mass.grade1MassText }
    Grade { title: "Grade 2"; bar: root.mass.grade2MassFillBar; figure: root.mass.grade2MassText }
    Grade { title: "Grade 3"; bar: root.mass.grade3MassFillBar; figure: root.mass.grade3MassText }
    Grade { title: "Gaseous"; bar: root.mass.gasMassFillBar; figure: root.mass.gasMassText }
}
