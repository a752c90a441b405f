#version 330 core
// DiffuseNormalMap: Blinn-Phong lighting from the lamp with the diffuse texture and, when
// "normalMapping" is 1, the normal map in tangent space; a moderate highlight, soft shadows from
// the shadow map and a soft fill light from the sky.
// Uniforms: "material.texture_diffuse1", "material.texture_normal1", "material.shininess",
// "normalMapping"; the lamp, shadow and sky as in Lighting.glsl.
#define NORMAL_MAPPED
#include "Lighting.glsl"

struct Material {
    sampler2D texture_diffuse1;
    sampler2D texture_normal1;
    float shininess;
};
uniform Material material;

// Strength of the highlight.
const float kSpecularStrength = 0.3;

void main() {
    vec4 albedo = texture(material.texture_diffuse1, fragTexCoords);
    if (cutOut(albedo.a)) {
        discard; // cut-out parts of a texture (leaves) write no depth
    }
    if (depthOnly == 1) {
        color = vec4(0.0);
        return;
    }
    vec3 vertexNormal = normalize(fragNormal);
    vec3 normal = surfaceNormal(vertexNormal, material.texture_normal1);
    color = vec4(lightSurface(albedo.rgb, 1.0, kSpecularStrength, material.shininess, normal,
                              vertexNormal),
                 albedo.a);
}
