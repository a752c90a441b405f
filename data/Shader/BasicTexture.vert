#version 330 core
// BasicTexture: a model with its diffuse texture and simple directional shading.
// Attributes at the model layout (0 position, 1 normal, 2 texCoords, 3 tangent).
// Uniforms: "model", "t_i_model", "view_proj".

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texCoords;
layout(location = 3) in vec3 tangent;

uniform mat4 model;
uniform mat4 t_i_model;
uniform mat4 view_proj;

out vec3 fragPosition;
out vec3 fragNormal;
out vec2 fragTexCoords;

void main() {
    vec4 world = model * vec4(position, 1.0);
    fragPosition = world.xyz;
    fragNormal = mat3(t_i_model) * normal;
    fragTexCoords = texCoords;
    gl_Position = view_proj * world;
}
