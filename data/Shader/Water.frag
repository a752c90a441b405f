#version 330 core
// Water: the pool's water, slightly translucent (drawn over the pool with blending). Ripples
// travel over it with "time"; it mirrors the sky, more so at grazing angles (Fresnel), shows a
// sharp glint of the lamp and takes shadows.
// Uniforms: "material.texture_diffuse1", "light.position", "light.ambient", "light.diffuse",
// "light.specular", "cameraPos", "time" (clock seconds times 10), "shadowMap" (unit 3),
// "lightSpaceMatrix", "skybox" (unit 15), "skyFill" (unit 14).

struct Material {
    sampler2D texture_diffuse1;
};
struct Light {
    vec3 position;
    vec3 ambient;
    vec3 diffuse;
    vec3 specular;
};

in vec3 fragPosition;
in vec3 fragNormal;
in vec2 fragTexCoords;
in vec4 fragPositionLightSpace;

uniform Material material;
uniform Light light;
uniform vec3 cameraPos;
uniform sampler2D shadowMap;
uniform mat4 lightSpaceMatrix;
uniform samplerCube skybox;
uniform samplerCube skyFill; // the same sky, always sampled with its mip levels
uniform float time;

out vec4 color;

// 1 while this object's colour is masked off (it only hides glowing objects in the glow
// passes): after the cut-out test nothing else matters, so shading is skipped.
uniform int depthOnly;

// Shadow bias, in shadow-map texels of depth change: a constant part plus a part that grows
// with the slope of the surface as the lamp sees it (a steep surface changes depth fast across
// one texel). It covers the 3x3 filter's reach, yet keeps shadows attached to their casters.
const float kConstantBiasTexels = 0.5;
const float kSlopeBiasTexels = 1.5;
const float kMaxSlope = 10.0;
// The lamp's direct light (sunshine outweighs the fill), the sky's fill light and its blurry
// sky level.
const float kDirectGain = 1.4;
const float kSkyFill = 0.25;
const float kSkyFillLod = 6.0;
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

// 0 where the lamp reaches the fragment, 1 where a caster hides it; 3x3 texels filtered.
float shadowAmount(vec3 geometricNormal) {
    vec3 projected = fragPositionLightSpace.xyz / fragPositionLightSpace.w * 0.5 + 0.5;
    if (projected.z > 1.0) {
        return 0.0; // beyond the lamp's far plane
    }
    // The lamp's projection is orthographic: its rows give the light direction, the world
    // size of one texel and the depth range per world unit.
    vec3 depthRow = vec3(lightSpaceMatrix[0][2], lightSpaceMatrix[1][2], lightSpaceMatrix[2][2]);
    vec3 widthRow = vec3(lightSpaceMatrix[0][0], lightSpaceMatrix[1][0], lightSpaceMatrix[2][0]);
    vec2 mapSize = vec2(textureSize(shadowMap, 0));
    float worldPerTexel = 2.0 / (length(widthRow) * mapSize.x);
    float depthPerWorld = 0.5 * length(depthRow);
    vec3 towardsLamp = -normalize(depthRow);

    float cosine = clamp(dot(geometricNormal, towardsLamp), 0.0, 1.0);
    float slope = min(sqrt(1.0 - cosine * cosine) / max(cosine, 1e-3), kMaxSlope);
    float bias = (kConstantBiasTexels + kSlopeBiasTexels * slope) * worldPerTexel * depthPerWorld;

    vec2 texel = 1.0 / mapSize;
    float hidden = 0.0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            float closest = texture(shadowMap, projected.xy + vec2(x, y) * texel).r;
            hidden += (projected.z - bias > closest) ? 1.0 : 0.0;
        }
    }
    return hidden / 9.0;
}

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
    vec3 sky = textureLod(skyFill, normal, kSkyFillLod).rgb * kSkyFill;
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
