#version 330 core
// DepthBufferDebug: shows a depth texture (unit 0) as grey, near black and far white. The
// lamp's projection is orthographic, so its depth is already linear.

in vec2 screenCoords;

uniform sampler2D depthMap;

out vec4 color;

void main() {
    float depth = texture(depthMap, screenCoords).r;
    color = vec4(vec3(depth), 1.0);
}
