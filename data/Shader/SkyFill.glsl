// SkyFill: the soft light the whole sky gives a surface, read from a blurry level of the sky
// box. Included by Lighting.glsl, and by ModelVertex.glsl for programs built with
// VERTEX_SKY_FILL.
// Uniforms: "skyFill" (unit 14).

uniform samplerCube skyFill; // the sky box, always sampled with its mip levels

// The fill's share of the sky's colour and its blurry sky level (a whole level: the fill's
// sampler reads one level only).
const float kSkyFill = 0.25;
const float kSkyFillLod = 6.0;

// The fill light the sky gives a surface facing `normal` (of any length).
vec3 skyFillLight(vec3 normal) {
    return textureLod(skyFill, normal, kSkyFillLod).rgb * kSkyFill;
}
