#version 330 core
// SimpleDepthShader: the shadow map keeps only depth. The colour output shows the casters'
// normals when this pass is pointed at a colour target for debugging; it also keeps the
// "normal" attribute active, which every program drawn through a model needs.

in vec3 casterNormal;

out vec4 color;

void main() {
    color = vec4(normalize(casterNormal) * 0.5 + 0.5, 1.0);
}
