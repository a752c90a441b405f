#version 330 core
// SimpleDepthShader: the shadow map keeps only depth. A caster's cut-out parts (the gaps
// between a frond's leaflets) are left out here as the scene leaves them out, so light
// passes through them. The colour output shows the casters' normals when this pass is
// pointed at a colour target for debugging; it also keeps the "normal" attribute active,
// which every program drawn through a model needs.
// Uniforms: "material.texture_diffuse1" (the caster's diffuse texture), "cutOut" (1 when that
// texture has cut-out parts: only then is it read, which keeps the pass fast for the rest).

struct Material {
    sampler2D texture_diffuse1;
};

in vec3 casterNormal;
in vec2 fragTexCoords;

uniform Material material;
uniform int cutOut;

out vec4 color;

// Texels more transparent than this are cut out, as in the scene's programs.
const float kAlphaCutoff = 0.1;

void main() {
    if (cutOut == 1) {
        if (texture(material.texture_diffuse1, fragTexCoords).a < kAlphaCutoff) {
            discard;
        }
    }
    color = vec4(normalize(casterNormal) * 0.5 + 0.5, 1.0);
}
