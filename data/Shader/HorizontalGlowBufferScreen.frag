#version 330 core
// HorizontalGlowBufferScreen: the horizontal half of the glow. Spreads the glowing objects
// (unit 0, shaded on black) sideways with a Gaussian and outputs only the halo, which the
// frame adds on top of the scene. Uniforms: "width", "height" (buffer size in pixels).

in vec2 screenCoords;

uniform sampler2D glowTexture;
uniform float width;
uniform float height;

out vec4 color;

// Gaussian of sigma 4 texels over 12 texels each side. Each tap lies between two texels so the
// linear filter fetches both with their combined weight; offsets are in texels.
const int kTaps = 6;
const float kOffsets[kTaps] = float[](1.4766, 3.4455, 5.4149, 7.3849, 9.3558, 11.3277);
const float kWeights[kTaps] = float[](0.18500, 0.13601, 0.07818, 0.03513, 0.01234, 0.00339);
const float kCentreWeight = 0.09991;
// How much of the object itself is taken out of the blur: the halo is what the blur adds
// around the object, plus a little brightening of the object.
const float kSelfRemoval = 0.7;
// Brightness of the halo added to the scene.
const float kGlowStrength = 1.5;

void main() {
    vec2 texel = vec2(1.0 / width, 0.0);
    vec3 centre = texture(glowTexture, screenCoords).rgb;
    vec3 blurred = centre * kCentreWeight;
    for (int i = 0; i < kTaps; ++i) {
        vec2 offset = texel * kOffsets[i];
        blurred += texture(glowTexture, screenCoords + offset).rgb * kWeights[i];
        blurred += texture(glowTexture, screenCoords - offset).rgb * kWeights[i];
    }
    vec3 halo = max(blurred - centre * kSelfRemoval, 0.0);
    color = vec4(halo * kGlowStrength, 1.0);
}
