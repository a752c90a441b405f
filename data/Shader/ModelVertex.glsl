// ModelVertex: what every lit model program's vertex stage shares, included by its vertex
// source. Attributes at the model layout (0 position, 1 normal, 2 texCoords, 3 tangent).
// Uniforms: "model", "t_i_model" (normal matrix), "view_proj", "lightSpaceMatrix", "shadowMap"
// (its size only).
// Programs built with NORMAL_MAPPED defined also pass the tangent on; those built with
// VERTEX_SKY_FILL defined light with the sky's fill from here ("skyFill", unit 14).

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texCoords;
layout(location = 3) in vec3 tangent;

uniform mat4 model;
uniform mat4 t_i_model;
uniform mat4 view_proj;
uniform mat4 lightSpaceMatrix;
uniform sampler2DShadow shadowMap;
#ifdef VERTEX_SKY_FILL
#include "SkyFill.glsl"
#endif

out vec3 fragPosition;           // world
out vec3 fragNormal;             // world
out vec2 fragTexCoords;
out vec4 fragPositionLightSpace; // the lamp's clip space
// What the shadow bias needs of the lamp's projection, the same for every vertex of a draw:
// the direction towards the lamp, the world size of a shadow-map texel and the map's depth
// range per world unit. Worked out here once a vertex instead of once a fragment.
flat out vec3 towardsLamp;
flat out float worldPerTexel;
flat out float depthPerWorld;
#ifdef NORMAL_MAPPED
out vec3 fragTangent; // world, along the texture's u axis
#endif
#ifdef VERTEX_SKY_FILL
out vec3 vertexSkyFill; // the fill light the sky gives the vertex (see Lighting.glsl)
#endif

// Writes every output for a vertex placed at `world`.
void emitVertex(vec4 world) {
    fragPosition = world.xyz;
    fragNormal = mat3(t_i_model) * normal;
#ifdef VERTEX_SKY_FILL
    vertexSkyFill = skyFillLight(fragNormal);
#endif
#ifdef NORMAL_MAPPED
    fragTangent = mat3(model) * tangent;
#endif
    fragTexCoords = texCoords;
    fragPositionLightSpace = lightSpaceMatrix * world;
    // The lamp's projection is orthographic: its rows give the light direction, the world
    // size of one texel and the depth range per world unit.
    vec3 depthRow = vec3(lightSpaceMatrix[0][2], lightSpaceMatrix[1][2], lightSpaceMatrix[2][2]);
    vec3 widthRow = vec3(lightSpaceMatrix[0][0], lightSpaceMatrix[1][0], lightSpaceMatrix[2][0]);
    worldPerTexel = 2.0 / (length(widthRow) * float(textureSize(shadowMap, 0).x));
    depthPerWorld = 0.5 * length(depthRow);
    towardsLamp = -normalize(depthRow);
    gl_Position = view_proj * world;
}
