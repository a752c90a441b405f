#version 330 core
// EnvironmentalMap: shiny models that mirror the sky (hearts).
// Attributes, uniforms and outputs: ModelVertex.glsl.
#include "ModelVertex.glsl"

void main() {
    emitVertex(model * vec4(position, 1.0));
}
