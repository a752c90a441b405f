#version 330 core
// Water: the pool's water surface, gently lifted and lowered by travelling waves.
// Attributes at the model layout (0 position, 1 normal, 2 texCoords, 3 tangent).
// Uniforms: "model", "t_i_model" (normal matrix), "view_proj", "lightSpaceMatrix", "time"
// (clock seconds times 10).

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texCoords;
layout(location = 3) in vec3 tangent;

uniform mat4 model;
uniform mat4 t_i_model;
uniform mat4 view_proj;
uniform mat4 lightSpaceMatrix;
uniform float time;

out vec3 fragPosition;           // world
out vec3 fragNormal;             // world
out vec2 fragTexCoords;
out vec4 fragPositionLightSpace; // the lamp's clip space

// Height of the swell in world units and its speed; the fine ripples are in the fragment shader.
const float kSwellHeight = 0.04;
const float kSwellSpeed = 0.08;

void main() {
    vec4 world = model * vec4(position, 1.0);
    world.y += kSwellHeight * sin(0.35 * world.x + 0.25 * world.z + time * kSwellSpeed);
    fragPosition = world.xyz;
    fragNormal = mat3(t_i_model) * normal;
    fragTexCoords = texCoords;
    fragPositionLightSpace = lightSpaceMatrix * world;
    gl_Position = view_proj * world;
}
