#version 330 core
// SkyBox: the sky cube around the camera, placed on the far plane.
// Attribute 0: vec3 cube corner, also the cube-map direction.
// Uniforms: "model", "view_proj" (projection times the camera's rotation, no translation).

layout(location = 0) in vec3 position;

uniform mat4 model;
uniform mat4 view_proj;

out vec3 skyDirection;

void main() {
    skyDirection = position;
    vec4 clip = view_proj * model * vec4(position, 1.0);
    // z = w puts every sky fragment at depth 1.0, behind all geometry (drawn with LEQUAL).
    gl_Position = clip.xyww;
}
