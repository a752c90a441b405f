#version 330 core
// Font: colours one glyph, or the dark outline around it, with one read of the glyph's
// texture (unit 0), made when the glyph was cached: red its coverage, green how far the texel
// lies from the ink (a share of "fieldReach" texels), blue set inside a counter.
// Uniforms: "textColor" (rgba), "outlineColor" (rgba), "outlineReach" (glyph texels; 0 draws
// the glyph itself), "fieldReach" (texels), "fieldPadding" (texels around the ink), the glyph
// sampler on unit 0.

in vec2 glyphCoords;

uniform sampler2D glyph;
uniform vec4 textColor;
uniform vec4 outlineColor;
uniform float outlineReach;
uniform float fieldReach;
uniform float fieldPadding;

out vec4 color;

// Below this coverage a texel counts as background; drawn without blending, the text then
// still shows as letters instead of filled boxes.
const float kMinCoverage = 0.02;
// The outline is solid up to half a texel beyond its reach from the ink's edge (where its
// coverage falls to a quarter), then fades out over a quarter of a texel.
const float kSolidBeyond = 0.5;
const float kSoftRim = 0.25;
// Inside a counter the outline stays off the ink, whatever its reach outside: any reach
// would fill the holes of small letters (a 6 would read as a blot); the letter's own
// antialiased edge is all it keeps there.
const float kCounterReach = -kSolidBeyond;

void main() {
    if (outlineReach > 0.0) {
        vec3 texel = texture(glyph, glyphCoords).rgb;
        float away = texel.g * fieldReach; // texels from the ink
        float reach = texel.b > 0.5
                          ? kCounterReach
                          : min(outlineReach, fieldReach - kSolidBeyond - kSoftRim);
        float solid =
            clamp((reach + kSolidBeyond + kSoftRim - away) / kSoftRim, 0.0, 1.0);
        if (solid < kMinCoverage) {
            discard;
        }
        color = vec4(outlineColor.rgb, outlineColor.a * textColor.a * solid);
        return;
    }
    // The glyph reads its ink as from a texture of the ink alone, clamped at its edge: the
    // rim of a glyph whose ink touches its bitmap's edge keeps its full coverage instead of
    // fading into the padding.
    vec2 size = vec2(textureSize(glyph, 0));
    vec2 first = (fieldPadding + 0.5) / size;
    vec2 last = max(first, (size - fieldPadding - 0.5) / size);
    float coverage = texture(glyph, clamp(glyphCoords, first, last)).r;
    if (coverage < kMinCoverage) {
        discard;
    }
    color = vec4(textColor.rgb, textColor.a * coverage);
}
