#version 330 core
// CutOutDepthShader: the shadow pass for casters whose diffuse texture has cut-out parts
// (palm fronds): those parts are left out here as the scene leaves them out, so light passes
// between the leaflets. Drawn with SimpleDepthShader.vert. Casters without cut-outs use
// SimpleDepthShader, whose pass stays depth only.
// Uniforms: "material.texture_diffuse1" (the caster's diffuse texture).

struct Material {
    sampler2D texture_diffuse1;
};

in vec3 casterNormal;
in vec2 fragTexCoords;

uniform Material material;

out vec4 color;

// Texels more transparent than this are cut out, as in the scene's programs.
const float kAlphaCutoff = 0.1;

void main() {
    if (texture(material.texture_diffuse1, fragTexCoords).a < kAlphaCutoff) {
        discard;
    }
    color = vec4(normalize(casterNormal) * 0.5 + 0.5, 1.0);
}
