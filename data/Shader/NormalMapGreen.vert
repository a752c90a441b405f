#version 330 core
// NormalMapGreen: normal-mapped models tinted green, with shadows (green mice).
// Attributes, uniforms and outputs: ModelVertex.glsl.
#define NORMAL_MAPPED
#include "ModelVertex.glsl"

void main() {
    emitVertex(model * vec4(position, 1.0));
}
