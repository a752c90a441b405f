// NormalMapSurface: the fragment stage of NormalMap and NormalMapGreen, included after
// Lighting.glsl (with NORMAL_MAPPED defined). Blinn-Phong lighting from the lamp with the diffuse
// texture and, when "normalMapping" is 1, the normal map in tangent space; a moderate highlight,
// soft shadows from the shadow map and a soft fill light from the sky. With GREEN_TINT defined
// the texture is tinted green first.
// Uniforms: "material.texture_diffuse1", "material.texture_normal1", "material.shininess",
// "normalMapping"; the lamp, shadow and sky as in Lighting.glsl.
struct Material {
    sampler2D texture_diffuse1;
    sampler2D texture_normal1;
    float shininess;
};
uniform Material material;

// Strength of the highlight.
const float kSpecularStrength = 0.25;
#ifdef GREEN_TINT
// Green tint: the texture's brightness carried into this colour.
const vec3 kGreenTint = vec3(0.35, 1.0, 0.3);
const float kTintAmount = 0.8;
#endif

void main() {
    vec4 albedo = texture(material.texture_diffuse1, fragTexCoords);
    if (cutOut(albedo.a)) {
        discard; // cut-out parts of a texture (leaves) write no depth
    }
    if (depthOnly == 1) {
        color = vec4(0.0);
        return;
    }
#ifdef GREEN_TINT
    float brightness = dot(albedo.rgb, vec3(0.299, 0.587, 0.114));
    albedo.rgb = mix(albedo.rgb, kGreenTint * (0.4 + brightness), kTintAmount);
#endif
    vec3 vertexNormal = normalize(fragNormal);
    vec3 normal = surfaceNormal(vertexNormal, material.texture_normal1);
    color = vec4(lightSurface(albedo.rgb, 1.0, kSpecularStrength, material.shininess, normal,
                              vertexNormal),
                 albedo.a);
}
