#version 330 core
// DiffuseMaterial: textured models without specular or normal maps (table, umbrella).
// Attributes, uniforms and outputs: ModelVertex.glsl.
#include "ModelVertex.glsl"

void main() {
    emitVertex(model * vec4(position, 1.0));
}
