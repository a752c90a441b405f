#version 330 core
// DiffuseMaterial: textured models without specular or normal maps (table, umbrella).
// Attributes at the model layout (0 position, 1 normal, 2 texCoords, 3 tangent).
// Uniforms: "model", "t_i_model" (normal matrix), "view_proj", "lightSpaceMatrix".

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texCoords;
layout(location = 3) in vec3 tangent;

uniform mat4 model;
uniform mat4 t_i_model;
uniform mat4 view_proj;
uniform mat4 lightSpaceMatrix;

out vec3 fragPosition;           // world
out vec3 fragNormal;             // world
out vec2 fragTexCoords;
out vec4 fragPositionLightSpace; // the lamp's clip space

void main() {
    vec4 world = model * vec4(position, 1.0);
    fragPosition = world.xyz;
    fragNormal = mat3(t_i_model) * normal;
    fragTexCoords = texCoords;
    fragPositionLightSpace = lightSpaceMatrix * world;
    gl_Position = view_proj * world;
}
