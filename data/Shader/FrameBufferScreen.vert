#version 330 core
// FrameBufferScreen: full-screen quad of an off-screen buffer.
// Attribute 0: vec2 clip-space position; attribute 1: vec2 texture coordinates.

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;

out vec2 screenCoords;

void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    screenCoords = uv;
}
