#version 330 core
// FrameBufferScreen: shows the buffer's colour image unchanged.
// Uniforms: the image sampler on unit 0 ("width"/"height" are sent but not needed).

in vec2 screenCoords;

uniform sampler2D screenTexture;

out vec4 color;

void main() {
    color = vec4(texture(screenTexture, screenCoords).rgb, 1.0);
}
