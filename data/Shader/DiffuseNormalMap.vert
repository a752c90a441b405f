#version 330 core
// DiffuseNormalMap: normal-mapped models lit by the lamp, with shadows (pool surroundings, the
// cat).
// Attributes, uniforms and outputs: ModelVertex.glsl.
#define NORMAL_MAPPED
#include "ModelVertex.glsl"

void main() {
    emitVertex(model * vec4(position, 1.0));
}
