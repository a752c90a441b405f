#version 330 core
// LampLighting: the lamp itself, drawn as a bright solid.
// Attributes at the model layout (0 position, 1 normal, 2 texCoords, 3 tangent).
// Uniforms: "model", "view_proj".

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texCoords;
layout(location = 3) in vec3 tangent;

uniform mat4 model;
uniform mat4 view_proj;

out vec3 lampNormal;

void main() {
    lampNormal = mat3(model) * normal;
    gl_Position = view_proj * model * vec4(position, 1.0);
}
