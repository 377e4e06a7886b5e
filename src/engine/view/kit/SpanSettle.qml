import QtQuick

// What the settlers of scroll views share: given the spans of what the view holds (rows or lines, each a top and a
// foot in the view's content), it says how far down from the view's top they are whole (`shown`), how much room
// the view's foot needs to bring the last of them up to its top, and brings the view to rest on the nearest span's
// top.
//
// It is no item, so that it takes no place in a layout.
QtObject {
    id: root

    required property Flickable view
    // Whether there are spans to settle by; else the whole view shows.
    property bool active: true
    // The spans, top first, as `merged` gives them.
    property var spans: []

    // Sorts the spans found and makes one of those that overlap, such as cells or lines side by side.
    function merged(found) {
        found.sort((a, b) => a[0] - b[0])
        const all = []
        for (const span of found) {
            const last = all[all.length - 1]
            if (last && span[0] < last[1] - 0.5)
                last[1] = Math.max(last[1], span[1])
            else
                all.push(span)
        }
        return all
    }

    // The height from the view's top to the foot of the last span wholly in it; the view's height where none ends
    // in it.
    readonly property real shown: {
        if (!active)
            return view.height
        const top = view.contentY, bottom = view.contentY + view.height
        let foot = -1
        for (const span of spans)
            if (span[1] > top + 0.5 && span[1] <= bottom + 0.5)
                foot = Math.max(foot, span[1])
        return foot < 0 ? view.height : Math.min(view.height, foot - top)
    }

    // The foot, in the view's content, of the span that holds that height of the content; the height itself where
    // none does. A control comes into sight whole only with its span.
    function footAt(y) {
        for (const span of spans)
            if (span[0] <= y + 0.5 && y < span[1] + 0.5)
                return span[1]
        return y
    }

    // The room the view's foot needs for the first span from whose top the rest fits to come to the top; none when
    // there are no spans.
    function roomUnder(all) {
        if (all.length === 0)
            return 0
        const end = all[all.length - 1][1]
        for (const span of all)
            if (end - span[0] <= view.height + 0.5)
                return Math.max(0, view.height - (end - span[0]))
        return 0
    }

    // The nearest span's top that the view can reach.
    function nearestTop() {
        const last = view.originY + Math.max(0, view.contentHeight + view.bottomMargin - view.height)
        const offset = view.contentY
        let best = view.originY
        for (const span of spans)
            if (span[0] <= last + 0.5 && Math.abs(span[0] - offset) < Math.abs(best - offset))
                best = span[0]
        return Math.min(best, last)
    }

    // Glides the view there, unless it stands there already.
    function glide(to) {
        if (Math.abs(to - view.contentY) > 0.5) {
            snap.to = to
            snap.restart()
        }
    }
    readonly property bool gliding: snap.running

    property list<QtObject> shared: [
        NumberAnimation { id: snap; target: root.view; property: "contentY"; duration: 120; easing.type: Easing.OutCubic }
    ]
}
