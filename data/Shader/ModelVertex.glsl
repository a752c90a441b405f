// ModelVertex: what every lit model program's vertex stage shares, included by its vertex
// source. Attributes at the model layout (0 position, 1 normal, 2 texCoords, 3 tangent).
// Uniforms: "model", "t_i_model" (normal matrix), "view_proj", "lightSpaceMatrix".
// Programs built with NORMAL_MAPPED defined also pass the tangent on.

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
#ifdef NORMAL_MAPPED
out vec3 fragTangent; // world, along the texture's u axis
#endif

// Writes every output for a vertex placed at `world`.
void emitVertex(vec4 world) {
    fragPosition = world.xyz;
    fragNormal = mat3(t_i_model) * normal;
#ifdef NORMAL_MAPPED
    fragTangent = mat3(model) * tangent;
#endif
    fragTexCoords = texCoords;
    fragPositionLightSpace = lightSpaceMatrix * world;
    gl_Position = view_proj * world;
}
