#version 330 core
// Water: the pool's water surface, gently lifted and lowered by travelling waves.
// Attributes, uniforms and outputs: ModelVertex.glsl; also "time" (clock seconds times 10).
#include "ModelVertex.glsl"

uniform float time;

// Height of the swell in world units and its speed; the fine ripples are in the fragment shader.
const float kSwellHeight = 0.04;
const float kSwellSpeed = 0.08;

void main() {
    vec4 world = model * vec4(position, 1.0);
    world.y += kSwellHeight * sin(0.35 * world.x + 0.25 * world.z + time * kSwellSpeed);
    emitVertex(world);
}
