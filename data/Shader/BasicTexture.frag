#version 330 core
// BasicTexture: diffuse texture lit by ambient plus diffuse light, no shadow.
// Uniforms: "material.texture_diffuse1", "light.position", "light.ambient", "light.diffuse".

struct Material {
    sampler2D texture_diffuse1;
};
struct Light {
    vec3 position;
    vec3 ambient;
    vec3 diffuse;
};

in vec3 fragPosition;
in vec3 fragNormal;
in vec2 fragTexCoords;

uniform Material material;
uniform Light light;

out vec4 color;

void main() {
    vec4 albedo = texture(material.texture_diffuse1, fragTexCoords);
    vec3 toLight = normalize(light.position - fragPosition);
    float diffuse = max(dot(normalize(fragNormal), toLight), 0.0);
    color = vec4(albedo.rgb * (light.ambient + light.diffuse * diffuse), albedo.a);
}
