import QtQuick
import QtQuick3D

// Bloom, edge smoothing and colour grading. The glow is gathered and blurred at an eighth of the size.
Effect {
    property real bloom
    property bool fxaa
    property bool hdr
    property TextureInput glow: TextureInput {}

    Buffer {
        id: bright
        name: "bright"
        format: Buffer.RGBA16F
        sizeMultiplier: 0.125
    }
    Buffer {
        id: blurred
        name: "blurred"
        format: Buffer.RGBA16F
        sizeMultiplier: 0.125
    }

    passes: [
        Pass {
            shaders: Shader { stage: Shader.Fragment; shader: "qrc:/Tessaryne/post_gather.frag" }
            output: bright
        },
        Pass {
            shaders: Shader { stage: Shader.Fragment; shader: "qrc:/Tessaryne/post_blur.frag" }
            commands: BufferInput { buffer: bright }
            output: blurred
        },
        Pass {
            shaders: Shader { stage: Shader.Fragment; shader: "qrc:/Tessaryne/post_finish.frag" }
            commands: BufferInput { buffer: blurred; sampler: "glow" }
        }
    ]
}
