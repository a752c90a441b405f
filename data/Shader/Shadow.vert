#version 330 core
// Shadow: textured models lit by the lamp, with shadows (pool, palms, floats, chairs).
// Attributes, uniforms and outputs: ModelVertex.glsl.
#define VERTEX_SKY_FILL
#include "ModelVertex.glsl"

void main() {
    emitVertex(model * vec4(position, 1.0));
}
