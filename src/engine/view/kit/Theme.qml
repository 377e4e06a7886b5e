pragma Singleton
import QtQuick

QtObject {
    // Window pixels for each canvas unit.
    property real scale: 1
    // Window pixels that a fingertip and a readable letter need on a touch screen; none with a mouse.
    property real fingerPixels
    property real letterPixels
    // Laid out for a phone: a canvas 720 units high, with controls and letters to match.
    property bool phone
    // The least side of a control that a finger must hit, and the least size of a letter, in canvas units; none with
    // a mouse, where small controls keep their desktop size.
    readonly property int finger: Math.ceil(fingerPixels / scale)
    readonly property int letter: Math.ceil(letterPixels / scale)
    // While the star map shows, panels are opaque: its names and lanes would show through their text.
    property bool overMap: false
    // The main view's tools (music, settings and the rest) stand in the right part of the top strip.
    property bool toolsInStrip: false
    // The story's box is on view; on a phone, whose canvas holds it or a tutorial tip but not both, the tip waits.
    property bool storyShown: false
    // The right edges of the main view's dock and of the star map's search, which on a phone stand at the left end of
    // the bottom strip, beside quick select.
    property real dockRight: 2 * gap + 5 * 116 + 4 * tight - gap
    property real mapSearchRight: dockRight
    // The width of the chat's corner at the bottom right, which the panels beside it keep clear of.
    readonly property int chatWidth: 640

    readonly property color accent: "#f2d318"
    readonly property color ink: "#14120a"
    readonly property color text: "#e6ecf7"
    readonly property color muted: "#93a1bb"
    readonly property color good: "#16c659"
    readonly property color bad: "#f0503f"
    readonly property color info: "#459fd0"

    readonly property color panel: "#ec0a101e"
    readonly property color panelTop: "#ec111b31"
    // Dialogs stand over other screens, whose text must not show through.
    readonly property color dialog: "#0a101e"
    readonly property color dialogTop: "#111b31"
    readonly property color card: "#1485a5e0"
    readonly property color well: "#b0040811"
    readonly property color control: "#1c2945"
    readonly property color border: "#3a8aa6dc"
    readonly property color scrim: "#8c02040a"

    readonly property string font: "Inter"
    readonly property int small: Math.max(19, letter)
    readonly property int body: Math.max(22, letter + 2)
    readonly property int large: Math.max(27, letter + 6)
    readonly property int title: Math.max(34, letter + 10)

    readonly property int tight: 6
    readonly property int gap: 12
    readonly property int pad: 24
    readonly property int radius: 8
    // The height of a control: enough for a finger.
    readonly property int desktopTouch: 60
    readonly property int touch: Math.max(desktopTouch, finger)
    // How far a destructive button stands from other controls on a touch screen (3 mm), so that a finger's slip
    // misses it; none with a mouse.
    readonly property int slip: Math.ceil(finger * 3 / 7)
    // The strip along the top that full screens leave free for the money and the navigation tabs.
    readonly property int topBar: touch + 16
    readonly property int quick: 110
    // Where the panels docked at the left end; passing notices keep to the right of it when there is room.
    readonly property int dockEnd: 564

    // What keeps the left part of the window clear while it shows, as the login screen's form does for its logo.
    // An item that goes reads as none, so a screen torn down with its scene leaves no place behind.
    property Item noticeKeeper
    // The least x of a passing notice: right of the keeper while it shows.
    readonly property real noticeLeft: noticeKeeper && noticeKeeper.visible ? noticeKeeper.x + noticeKeeper.width + pad : 0

    // The x of a passing notice of the given width: centred, or just right of a docked panel that it would cover.
    function noticeX(areaWidth, noticeWidth) {
        const x = Math.max((areaWidth - noticeWidth) / 2, Math.min(dockEnd, areaWidth - noticeWidth - pad))
        return noticeLeft > x ? Math.min(noticeLeft, areaWidth - noticeWidth - pad) : x
    }

    // The address of the picture at a resource path, multiplied by a colour if one is given.
    function art(path, tint) {
        if (!path)
            return ""
        const hex = tint === undefined ? "" : tint.toString().substring(1)
        return "image://art/" + path + (hex ? "?" + hex.padStart(8, "f") : "")
    }
}
