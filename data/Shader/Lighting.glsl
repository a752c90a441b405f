// Lighting: what every lit model program shares, included by its fragment source after the
// program's own Material. The lamp (Blinn-Phong, kept out by the shadow map), the sky's fill
// light and the alpha cut-out test.
// Uniforms: "light.position", "light.ambient", "light.diffuse", "light.specular", "cameraPos",
// "shadowMap" (unit 3), "skyFill" (unit 14), "depthOnly"; the lamp's projection reaches it from
// the vertex stage (ModelVertex.glsl).
// A program built with OPAQUE_SURFACE defined has no cut-out test: without a discard the
// renderer may test depth before shading.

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
flat in vec3 towardsLamp;     // the lamp's direction and scales for the shadow bias, from the
flat in float worldPerTexel;  // vertex stage (ModelVertex.glsl)
flat in float depthPerWorld;

#include "SkyFill.glsl"

uniform Light light;
uniform vec3 cameraPos;
uniform sampler2DShadow shadowMap; // compares depths itself, filtering linearly between texels

out vec4 color;

// 1 while this object's colour is masked off (it only hides glowing objects in the glow
// passes): after the cut-out test nothing else matters, so shading is skipped.
uniform int depthOnly;

// Shadow bias, in shadow-map texels of depth change: a constant part plus a part that grows
// with the slope of the surface as the lamp sees it (a steep surface changes depth fast across
// one texel). It covers the filter's reach, yet keeps shadows attached to their casters.
const float kConstantBiasTexels = 0.5;
const float kSlopeBiasTexels = 1.5;
const float kMaxSlope = 10.0;
// The lamp's direct light: sunshine outweighs the sky's fill.
const float kDirectGain = 1.4;
// Texels more transparent than this are cut out.
const float kAlphaCutoff = 0.1;

// Whether a texel of this alpha is a cut-out part of its texture (leaves between leaflets).
bool cutOut(float alpha) {
#ifdef OPAQUE_SURFACE
    return false;
#else
    return alpha < kAlphaCutoff;
#endif
}

// 0 where the lamp reaches the fragment, 1 where a caster hides it. One lookup: the map
// compares the four texels around the point and blends their answers linearly, so a shadow's
// edge fades over one texel (a fraction of a pixel: the map has several texels per pixel).
float shadowAmount(vec3 geometricNormal) {
    vec3 projected = fragPositionLightSpace.xyz / fragPositionLightSpace.w * 0.5 + 0.5;
    if (projected.z > 1.0) {
        return 0.0; // beyond the lamp's far plane
    }
#ifdef GL_ES
    // WebGL's map has no border that reads as lit: outside the lamp's square is lit here.
    if (any(lessThan(projected.xy, vec2(0.0))) || any(greaterThan(projected.xy, vec2(1.0)))) {
        return 0.0;
    }
#endif
    float cosine = clamp(dot(geometricNormal, towardsLamp), 0.0, 1.0);
    float slope = min(sqrt(1.0 - cosine * cosine) / max(cosine, 1e-3), kMaxSlope);
    float bias = (kConstantBiasTexels + kSlopeBiasTexels * slope) * worldPerTexel * depthPerWorld;
    float reference = projected.z - bias;
    return 1.0 - texture(shadowMap, vec3(projected.xy, reference));
}

#ifdef VERTEX_SKY_FILL
in vec3 vertexSkyFill;
#endif

// The sky's fill light on a surface whose shading normal is `normal`. Programs whose shading
// normal is the interpolated vertex normal take it from their vertices (VERTEX_SKY_FILL): the
// blurry sky changes too little across a triangle to be worth a lookup per fragment.
vec3 surfaceSkyFill(vec3 normal) {
#ifdef VERTEX_SKY_FILL
    return vertexSkyFill;
#else
    return skyFillLight(normal);
#endif
}

// Blinn-Phong from the lamp, dimmed by the shadow, plus ambient and sky fill. `normal` is the
// shading normal, `geometricNormal` the surface's own (for the shadow bias).
vec3 lightSurface(vec3 albedo, float specularMask, float specularStrength, float shininess,
                  vec3 normal, vec3 geometricNormal) {
    vec3 toLight = normalize(light.position - fragPosition);
    vec3 toCamera = normalize(cameraPos - fragPosition);
    vec3 halfway = normalize(toLight + toCamera);
    float diffuse = max(dot(normal, toLight), 0.0);
    float specular = diffuse > 0.0 ? pow(max(dot(normal, halfway), 0.0), shininess) : 0.0;
    // Turned away from the lamp there is no direct light to shadow.
    float lit = diffuse > 0.0 ? 1.0 - shadowAmount(geometricNormal) : 1.0;
    vec3 sky = surfaceSkyFill(normal);
    return albedo * (light.ambient + sky + lit * diffuse * kDirectGain * light.diffuse) +
           lit * specular * specularMask * specularStrength * light.specular;
}

#ifdef NORMAL_MAPPED
in vec3 fragTangent;
uniform int normalMapping;

// The surface normal: from the normal map (tangent space) when normal mapping is on and the
// mesh has tangents, the interpolated vertex normal otherwise.
vec3 surfaceNormal(vec3 vertexNormal, sampler2D normalMap) {
    if (normalMapping != 1) {
        return vertexNormal;
    }
    vec3 tangent = fragTangent - vertexNormal * dot(vertexNormal, fragTangent);
    if (dot(tangent, tangent) < 1e-10) {
        return vertexNormal;
    }
    tangent = normalize(tangent);
    vec3 bitangent = cross(vertexNormal, tangent);
    vec3 mapped = texture(normalMap, fragTexCoords).rgb * 2.0 - 1.0;
    return normalize(mat3(tangent, bitangent, vertexNormal) * mapped);
}
#endif
