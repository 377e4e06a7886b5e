import QtQuick

// A Repeater whose items stand in a layout. A layout that already waits to be laid out again forgets to drop an
// item taken from it, and would lay out the deleted item if it were resized before then. So each item leaves at
// once, and the layout takes stock of what remains.
Repeater {
    onItemRemoved: (index, item) => {
        item.parent = null
        if (parent)
            parent.ensurePolished()
    }
}
