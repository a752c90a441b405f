#version 330 core
// Font: colours one glyph. The glyph texture (unit 0) holds coverage in its red channel.
// Uniforms: "textColor" (rgba), the glyph sampler on unit 0.

in vec2 glyphCoords;

uniform sampler2D glyph;
uniform vec4 textColor;

out vec4 color;

// Below this coverage a texel counts as background; drawn without blending, the text then
// still shows as letters instead of filled boxes.
const float kMinCoverage = 0.02;

void main() {
    float coverage = texture(glyph, glyphCoords).r;
    if (coverage < kMinCoverage) {
        discard;
    }
    color = vec4(textColor.rgb, textColor.a * coverage);
}
