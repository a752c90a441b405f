#version 330 core
// Shadow: Blinn-Phong lighting from the lamp with the diffuse and specular textures, soft
// shadows from the shadow map and a soft fill light from the sky.
// Uniforms: "material.texture_diffuse1", "material.texture_specular1", "material.shininess"; the
// lamp, shadow and sky as in Lighting.glsl.
#define VERTEX_SKY_FILL
#include "Lighting.glsl"

struct Material {
    sampler2D texture_diffuse1;
    sampler2D texture_specular1;
    float shininess;
};
uniform Material material;

// Strength of the highlight.
const float kSpecularStrength = 0.6;

void main() {
    vec4 albedo = texture(material.texture_diffuse1, fragTexCoords);
    if (cutOut(albedo.a)) {
        discard; // cut-out parts of a texture (leaves) write no depth
    }
    if (depthOnly == 1) {
        color = vec4(0.0);
        return;
    }
    vec3 normal = normalize(fragNormal);
    float specularMask = texture(material.texture_specular1, fragTexCoords).r;
    color = vec4(lightSurface(albedo.rgb, specularMask, kSpecularStrength, material.shininess,
                              normal, normal),
                 albedo.a);
}
