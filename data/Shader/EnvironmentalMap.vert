#version 330 core
// EnvironmentalMap: shiny models that mirror the sky (hearts).
// Attributes, uniforms and outputs: ModelVertex.glsl.
#define VERTEX_SKY_FILL
#include "ModelVertex.glsl"

void main() {
    emitVertex(model * vec4(position, 1.0));
}
