#version 330 core
// Shadow: Blinn-Phong lighting from the lamp with the diffuse texture and a specular mask, soft
// shadows from the shadow map and a soft fill light from the sky.
// Uniforms: "material.texture_diffuse1", "material.specularInAlpha", "material.specularLevel",
// "material.shininess"; the lamp, shadow and sky as in Lighting.glsl.
#define VERTEX_SKY_FILL
#include "Lighting.glsl"

// The specular mask costs no lookup of its own. Either the surface is opaque and its diffuse
// map carries the mask in its alpha (specularInAlpha 1), or the mask is one value for the
// whole material (specularLevel) and the alpha is the surface's own.
struct Material {
    sampler2D texture_diffuse1;
    float specularInAlpha;
    float specularLevel;
    float shininess;
};
uniform Material material;

// Strength of the highlight.
const float kSpecularStrength = 0.6;

void main() {
    vec4 texel = texture(material.texture_diffuse1, fragTexCoords);
    // Exact selections (mixes by 0 or 1): no branch for the renderer to take both ways of.
    float alpha = mix(texel.a, 1.0, material.specularInAlpha);
    if (cutOut(alpha)) {
        discard; // cut-out parts of a texture (leaves) write no depth
    }
    if (depthOnly == 1) {
        color = vec4(0.0);
        return;
    }
    vec3 normal = normalize(fragNormal);
    float specularMask = mix(material.specularLevel, texel.a, material.specularInAlpha);
    color = vec4(lightSurface(texel.rgb, specularMask, kSpecularStrength, material.shininess,
                              normal, normal),
                 alpha);
}
