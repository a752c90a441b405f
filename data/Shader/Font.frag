#version 330 core
// Font: colours one glyph, or the dark outline around it. The glyph texture (unit 0) holds
// coverage in its red channel.
// Uniforms: "textColor" (rgba), "outlineColor" (rgba), "outlineReach" (glyph texels; 0 draws
// the glyph itself), the glyph sampler on unit 0.

in vec2 glyphCoords;

uniform sampler2D glyph;
uniform vec4 textColor;
uniform vec4 outlineColor;
uniform float outlineReach;

out vec4 color;

// Below this coverage a texel counts as background; drawn without blending, the text then
// still shows as letters instead of filled boxes.
const float kMinCoverage = 0.02;
// The outline is solid from this much of the glyph's coverage within its reach.
const float kSolidOutline = 0.25;

// The glyph's coverage at `uv`; none beyond its bitmap.
float coverageAt(vec2 uv) {
    if (any(lessThan(uv, vec2(0.0))) || any(greaterThan(uv, vec2(1.0)))) {
        return 0.0;
    }
    return texture(glyph, uv).r;
}

// The directions sampled on the three rings around a fragment: 8, 12 and 16 evenly spaced,
// each ring turned half a step from the one inside it.
const int kRingSamples = 36;
const vec2 kRingDirections[kRingSamples] = vec2[](
    vec2(0.92387953, 0.38268343),
    vec2(0.38268343, 0.92387953),
    vec2(-0.38268343, 0.92387953),
    vec2(-0.92387953, 0.38268344),
    vec2(-0.92387953, -0.38268343),
    vec2(-0.38268344, -0.92387953),
    vec2(0.38268343, -0.92387953),
    vec2(0.92387953, -0.38268344),
    vec2(0.86602540, 0.50000000),
    vec2(0.50000000, 0.86602540),
    vec2(0.00000000, 1.00000000),
    vec2(-0.50000000, 0.86602540),
    vec2(-0.86602540, 0.50000000),
    vec2(-1.00000000, 0.00000000),
    vec2(-0.86602541, -0.50000000),
    vec2(-0.50000000, -0.86602540),
    vec2(-0.00000001, -1.00000000),
    vec2(0.49999999, -0.86602541),
    vec2(0.86602540, -0.50000001),
    vec2(1.00000000, -0.00000001),
    vec2(0.83146961, 0.55557023),
    vec2(0.55557023, 0.83146961),
    vec2(0.19509032, 0.98078528),
    vec2(-0.19509032, 0.98078528),
    vec2(-0.55557023, 0.83146961),
    vec2(-0.83146961, 0.55557024),
    vec2(-0.98078528, 0.19509033),
    vec2(-0.98078528, -0.19509032),
    vec2(-0.83146961, -0.55557023),
    vec2(-0.55557024, -0.83146961),
    vec2(-0.19509033, -0.98078528),
    vec2(0.19509032, -0.98078528),
    vec2(0.55557023, -0.83146962),
    vec2(0.83146961, -0.55557024),
    vec2(0.98078528, -0.19509033),
    vec2(0.98078528, 0.19509031));

// The most coverage within `reach` texels of `uv`: the glyph grown by the reach, sampled on
// three rings so that no stroke a texel wide slips between the samples.
float grownCoverage(vec2 uv, float reach) {
    vec2 texel = 1.0 / vec2(textureSize(glyph, 0));
    float most = coverageAt(uv);
    int first = 0;
    for (int ring = 1; ring <= 3; ++ring) {
        // Half a texel further out than the reach: the rim is solid up to the reach.
        float radius = reach * float(ring) / 3.0 + 0.5;
        int samples = 4 + 4 * ring;
        for (int i = 0; i < samples; ++i) {
            most = max(most, coverageAt(uv + radius * texel * kRingDirections[first + i]));
        }
        first += samples;
    }
    return most;
}

void main() {
    if (outlineReach > 0.0) {
        float grown = grownCoverage(glyphCoords, outlineReach);
        if (grown < kMinCoverage) {
            discard;
        }
        color = vec4(outlineColor.rgb,
                     outlineColor.a * textColor.a * smoothstep(0.0, kSolidOutline, grown));
        return;
    }
    float coverage = texture(glyph, glyphCoords).r;
    if (coverage < kMinCoverage) {
        discard;
    }
    color = vec4(textColor.rgb, textColor.a * coverage);
}
