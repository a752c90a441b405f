#version 330 core
// Water: the pool's water, slightly translucent (drawn over the pool with blending). Ripples
// travel over it with "time"; it mirrors the sky, more so at grazing angles (Fresnel), shows a
// sharp glint of the lamp and takes shadows.
// Uniforms: "material.texture_diffuse1", "time" (clock seconds times 10), "skybox" (unit 15);
// the lamp, shadow and sky fill as in Lighting.glsl.
#include "Lighting.glsl"

struct Material {
    sampler2D texture_diffuse1;
};

uniform Material material;
uniform samplerCube skybox;
uniform float time;

// Ripples: direction (xz), wavelength in world units, slope and speed in units per "time" step.
const int kWaves = 4;
const vec2 kWaveDirections[kWaves] =
    vec2[](vec2(0.8, 0.6), vec2(-0.6, 0.8), vec2(0.97, -0.24), vec2(-0.31, -0.95));
const float kWaveLengths[kWaves] = float[](5.3, 3.1, 1.7, 1.1);
const float kWaveSlopes[kWaves] = float[](0.10, 0.08, 0.06, 0.04);
const float kWaveSpeed = 0.12;
// The water's own colour (deep and shallow) and how much of the texture shows in it.
const vec3 kDeepWater = vec3(0.02, 0.22, 0.32);
const vec3 kShallowWater = vec3(0.10, 0.45, 0.55);
const float kTextureShare = 0.35;
// Reflectance of water seen straight on; the lamp's glint.
const float kFresnelFacing = 0.02;
const float kGlintShininess = 400.0;
const float kGlintStrength = 1.5;
// Opacity seen straight on; grazing views become nearly opaque as the mirror takes over.
const float kFacingAlpha = 0.6;

// Surface normal of the rippled water: the mesh's normal tilted by the slopes of a few
// travelling waves.
vec3 rippleNormal() {
    vec2 slope = vec2(0.0);
    for (int i = 0; i < kWaves; ++i) {
        float frequency = 6.2831853 / kWaveLengths[i];
        float phase = dot(kWaveDirections[i], fragPosition.xz) * frequency +
                      time * kWaveSpeed * sqrt(frequency);
        slope += kWaveDirections[i] * cos(phase) * kWaveSlopes[i];
    }
    return normalize(normalize(fragNormal) - vec3(slope.x, 0.0, slope.y));
}

void main() {
    if (depthOnly == 1) {
        color = vec4(0.0);
        return;
    }
    vec3 normal = rippleNormal();
    vec3 toCamera = normalize(cameraPos - fragPosition);
    vec3 toLight = normalize(light.position - fragPosition);
    float lit = 1.0 - shadowAmount(vec3(0.0, 1.0, 0.0));

    // The water body, lit by the lamp and the sky; the texture drifts with the ripples.
    vec2 drift = normal.xz * 0.05;
    vec3 pattern = texture(material.texture_diffuse1, fragTexCoords + drift).rgb;
    float facing = max(dot(normal, toCamera), 0.0);
    vec3 waterColor = mix(mix(kDeepWater, kShallowWater, facing), pattern, kTextureShare);
    float diffuse = max(dot(normal, toLight), 0.0);
    vec3 sky = skyFillLight(normal);
    vec3 body = waterColor * (light.ambient + sky + lit * diffuse * kDirectGain * light.diffuse);

    // The mirrored sky; rays that would dip below the horizon are kept above it.
    vec3 mirrorRay = reflect(-toCamera, normal);
    mirrorRay.y = abs(mirrorRay.y);
    vec3 mirrored = texture(skybox, mirrorRay).rgb;
    float fresnel = kFresnelFacing + (1.0 - kFresnelFacing) * pow(1.0 - facing, 5.0);

    vec3 halfway = normalize(toLight + toCamera);
    float glint = pow(max(dot(normal, halfway), 0.0), kGlintShininess) * kGlintStrength;

    vec3 surface = mix(body, mirrored, fresnel) + lit * glint * light.specular;
    color = vec4(surface, mix(kFacingAlpha, 1.0, fresnel));
}
