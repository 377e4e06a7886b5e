import QtQuick
import QtQuick3D
import Tessaryne

// The 3D view, and over it the canvas that holds the layouts. The canvas is 1600 × 1080 units at the least.
Item {
    id: root

    readonly property Node scene: space.item ? space.item.sceneNode : null
    readonly property Camera camera: space.item ? space.item.camera : null
    readonly property Item canvas: canvasRoot
    readonly property Effect effect: space.item ? space.item.post : null
    property bool postProcessing
    // The 3D picture is drawn this much smaller than the window, and stretched.
    property real detail: 1
    // Unloading the 3D view lets go of all that the renderer keeps for the objects that it has drawn.
    property bool spaceLoaded: true

    Binding {
        target: Theme
        property: "scale"
        value: Math.max(0.1, Math.min(root.width / 1600, root.height / 1080))
    }

    Loader {
        id: space

        active: root.spaceLoaded
        sourceComponent: View3D {
            readonly property Node sceneNode: sceneRoot
            readonly property Effect post: postEffect

            width: root.width * root.detail
            height: root.height * root.detail
            scale: 1 / root.detail
            transformOrigin: Item.TopLeft
            // Drawing straight into the window saves a copy of every pixel.
            renderMode: root.postProcessing || root.detail < 1 ? View3D.Offscreen : View3D.Underlay
            camera: lens
            environment: SceneEnvironment {
                tonemapMode: SceneEnvironment.TonemapModeNone
                effects: root.postProcessing ? [postEffect] : []
            }

            PostEffect { id: postEffect }
            PerspectiveCamera { id: lens }
            Node { id: sceneRoot }
        }
    }

    Item {
        id: canvasRoot
        width: root.width / scale
        height: root.height / scale
        scale: Theme.scale
        transformOrigin: Item.TopLeft
    }
}
