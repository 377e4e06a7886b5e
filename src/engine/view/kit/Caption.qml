import QtQuick
import Tessaryne

// Fixed text of a layout.
Text {
    id: caption

    // Translated markup, in place of `text`. Qt elides no rich text, so a single line of it that does not fit is cut
    // here, as plain text is.
    property string markup
    property int markupFormat: Text.PlainText
    readonly property bool cutting: whole.text !== "" && elide !== Text.ElideNone && width > 0
                                    && whole.implicitWidth > width

    color: Theme.text
    font.family: Theme.font
    font.pixelSize: Theme.body
    textFormat: markupFormat
    text: cutting ? Elision.elideRich(markup, font, width) : markup
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight

    // The whole line, measured.
    Text {
        id: whole

        visible: false
        textFormat: Text.RichText
        text: caption.markupFormat === Text.RichText && caption.wrapMode === Text.NoWrap ? caption.markup : ""
        font: caption.font
    }
}
