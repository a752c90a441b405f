#version 330 core
// DiffuseMaterial: textured models without specular or normal maps (table, umbrella).
// Attributes, uniforms and outputs: ModelVertex.glsl.
#define VERTEX_SKY_FILL
#include "ModelVertex.glsl"

void main() {
    emitVertex(model * vec4(position, 1.0));
}
