import QtQuick
import QtQuick3D
import Tessaryne

// The 3D view, and over it the canvas that holds the layouts. The canvas is 1600 × 1080 units at the least.
Item {
    id: root

    readonly property Node scene: sceneRoot
    readonly property Camera camera: lens
    readonly property Item canvas: canvasRoot
    readonly property Effect effect: post
    property bool postProcessing
    // The 3D picture is drawn this much smaller than the window, and stretched.
    property real detail: 1

    Binding {
        target: Theme
        property: "scale"
        value: Math.max(0.1, Math.min(root.width / 1600, root.height / 1080))
    }

    View3D {
        width: root.width * root.detail
        height: root.height * root.detail
        scale: 1 / root.detail
        transformOrigin: Item.TopLeft
        // Drawing straight into the window saves a copy of every pixel.
        renderMode: root.postProcessing || root.detail < 1 ? View3D.Offscreen : View3D.Underlay
        camera: lens
        environment: SceneEnvironment {
            tonemapMode: SceneEnvironment.TonemapModeNone
            effects: root.postProcessing ? [post] : []
        }

        PostEffect { id: post }
        PerspectiveCamera { id: lens }
        Node { id: sceneRoot }
    }

    Item {
        id: canvasRoot
        width: root.width / scale
        height: root.height / scale
        scale: Theme.scale
        transformOrigin: Item.TopLeft
    }
}
