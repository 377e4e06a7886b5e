import QtQuick
import QtQuick3D
import Tessaryne

// The 3D view, and over it the canvas that holds the layouts. The canvas is 1600 × 1080 units at the least, or on a
// phone 1600 × 720, whose controls and letters are then larger.
Item {
    id: root

    // Those of the 3D view that is loaded, or none.
    property Node scene
    property Camera camera
    property Effect effect
    readonly property Item canvas: canvasRoot
    property bool postProcessing
    // The 3D picture is drawn this much smaller than the window, and stretched.
    property real detail: 1
    // Unloading the 3D view lets go of all that the renderer keeps for the objects that it has drawn.
    property bool spaceLoaded: true

    // Window pixels that a fingertip and a readable letter need on a touch screen; none with a mouse.
    property real fingerPixels
    property real letterPixels
    readonly property real desktopScale: Math.min(root.width / 1600, root.height / 1080)
    // A screen too small for the desktop's controls to take a finger: the phone's layout, on a shorter canvas.
    readonly property bool phone: fingerPixels > Theme.desktopTouch * desktopScale

    Binding { target: Theme; property: "fingerPixels"; value: root.fingerPixels }
    Binding { target: Theme; property: "letterPixels"; value: root.letterPixels }
    Binding { target: Theme; property: "phone"; value: root.phone }
    Binding {
        target: Theme
        property: "scale"
        value: Math.max(0.1, root.phone ? Math.min(root.width / 1600, root.height / 720) : root.desktopScale)
    }

    function adopt(view) {
        root.scene = view ? view.sceneNode : null
        root.camera = view ? view.camera : null
        root.effect = view ? view.post : null
    }

    component Space: View3D {
        id: view

        readonly property Node sceneNode: sceneRoot
        readonly property Effect post: postEffect
        property bool postProcessing

        camera: lens
        environment: SceneEnvironment {
            tonemapMode: SceneEnvironment.TonemapModeNone
            effects: view.postProcessing ? [postEffect] : []
        }

        PostEffect { id: postEffect }
        PerspectiveCamera { id: lens }
        Node { id: sceneRoot }
    }

    Loader {
        id: space

        active: root.spaceLoaded
        width: root.width * root.detail
        height: root.height * root.detail
        scale: 1 / root.detail
        transformOrigin: Item.TopLeft
        sourceComponent: Space {}
        onItemChanged: root.adopt(space.item)
    }
    Binding { target: space.item; property: "postProcessing"; value: root.postProcessing }
    // Drawing straight into the window saves a copy of every pixel.
    Binding {
        target: space.item
        property: "renderMode"
        value: root.postProcessing || root.detail < 1 ? View3D.Offscreen : View3D.Underlay
    }

    Item {
        id: canvasRoot
        width: root.width / scale
        height: root.height / scale
        scale: Theme.scale
        transformOrigin: Item.TopLeft
    }
}
