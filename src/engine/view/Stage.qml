import QtQuick
import QtQuick3D
import Tessaryne

// The 3D view, and over it the canvas that holds the layouts. The canvas is 1600 × 1080 units at the least.
Item {
    id: root

    readonly property Node scene: sceneRoot
    readonly property Camera camera: lens
    readonly property Item canvas: canvasRoot

    Binding {
        target: Theme
        property: "scale"
        value: Math.max(0.1, Math.min(root.width / 1600, root.height / 1080))
    }

    View3D {
        anchors.fill: parent
        renderMode: View3D.Underlay
        camera: lens
        environment: SceneEnvironment { tonemapMode: SceneEnvironment.TonemapModeNone }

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
