#version 330 core
// SimpleDepthShader: the shadow pass; writes the depth of every caster as seen from the lamp.
// Also drawn with CutOutDepthShader.frag, which reads the texture coordinates.
// Attributes at the model layout (0 position, 1 normal, 2 texCoords, 3 tangent).
// Uniforms: "lightSpaceMatrix" (world to the lamp's clip space), "model".

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texCoords;
layout(location = 3) in vec3 tangent;

uniform mat4 lightSpaceMatrix;
uniform mat4 model;

out vec3 casterNormal;
out vec2 fragTexCoords;

void main() {
    casterNormal = mat3(model) * normal;
    fragTexCoords = texCoords;
    gl_Position = lightSpaceMatrix * model * vec4(position, 1.0);
}
