#version 330 core
// Font: one glyph quad of the text renderer, in window pixels with y upwards.
// Attribute 0: vec4 (x, y, u, v). Uniforms: "projection" (pixels to clip space).

layout(location = 0) in vec4 vertex;

uniform mat4 projection;

out vec2 glyphCoords;

void main() {
    gl_Position = projection * vec4(vertex.xy, 0.0, 1.0);
    glyphCoords = vertex.zw;
}
