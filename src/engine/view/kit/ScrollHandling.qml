import QtQuick
import Tessaryne

// Gives the scroll view that declares it the feel that the game sets for all of them: how far a notch of the
// wheel goes, whether a flick glides on, and whether the edges give and spring back.
WheelHandler {
    id: root

    required property Flickable view

    function stepped(position, step, origin, content, room) {
        return Math.max(origin, Math.min(position - step, origin + content - room))
    }

    enabled: ScrollFeel.sensitivity > 0
    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    target: null
    onWheel: event => {
        const view = root.view
        // A touchpad reports its own distance, in pixels of the window.
        const down = event.pixelDelta.y !== 0 ? event.pixelDelta.y / Theme.scale
                                              : event.angleDelta.y / 120 * ScrollFeel.sensitivity
        const across = event.pixelDelta.x !== 0 ? event.pixelDelta.x / Theme.scale
                                                : event.angleDelta.x / 120 * ScrollFeel.sensitivity
        // A view's foot may give its last rows room to come up to the top.
        const tall = view.contentHeight + view.bottomMargin
        if (tall > view.height)
            view.contentY = stepped(view.contentY, down, view.originY, tall, view.height)
        if (view.contentWidth > view.width)
            view.contentX = stepped(view.contentX, across, view.originX, view.contentWidth, view.width)
        ScrollFeel.turned(view)
    }

    property list<QtObject> feel: [
        Binding {
            target: root.view
            property: "boundsBehavior"
            value: Flickable.DragAndOvershootBounds
            when: ScrollFeel.elastic
        },
        // Without inertia a flick stops where the finger leaves.
        Binding {
            target: root.view
            property: "maximumFlickVelocity"
            value: 0
            when: !ScrollFeel.inertia
        }
    ]
}
