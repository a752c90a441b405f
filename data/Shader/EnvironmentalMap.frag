#version 330 core
// EnvironmentalMap: a polished surface (the hearts). Blinn-Phong lighting from the lamp with the
// diffuse texture and a bright highlight, soft shadows, and the sky mirrored in it, more so at
// grazing angles (Fresnel).
// Uniforms: "material.texture_diffuse1", "material.shininess", "skybox" (unit 15); the lamp,
// shadow and sky as in Lighting.glsl.
#define VERTEX_SKY_FILL
#include "Lighting.glsl"

struct Material {
    sampler2D texture_diffuse1;
    float shininess;
};
uniform Material material;

uniform samplerCube skybox;

// Strength of the highlight.
const float kSpecularStrength = 0.8;
// Share of the mirrored sky facing the camera and at grazing angles.
const float kReflectionFacing = 0.25;
const float kReflectionGrazing = 0.8;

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
    vec3 toCamera = normalize(cameraPos - fragPosition);
    vec3 mirrored = texture(skybox, reflect(-toCamera, normal)).rgb;
    float fresnel = pow(1.0 - max(dot(normal, toCamera), 0.0), 5.0);
    float reflection = mix(kReflectionFacing, kReflectionGrazing, fresnel);
    vec3 lit = lightSurface(albedo.rgb, 1.0, kSpecularStrength, material.shininess, normal, normal);
    // The sky tinted by the surface, so the heart keeps its colour while it mirrors.
    vec3 tintedSky = mirrored * mix(albedo.rgb, vec3(1.0), fresnel);
    color = vec4(mix(lit, tintedSky, reflection), albedo.a);
}
