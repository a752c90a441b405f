#version 330 core
// LampLighting: the lamp in its own colour, slightly darker towards its silhouette so its
// shape stays readable. Uniforms: "lightColor".

in vec3 lampNormal;

uniform vec3 lightColor;

out vec4 color;

const float kRimDarkening = 0.15;

void main() {
    float facing = abs(normalize(lampNormal).z);
    color = vec4(lightColor * (1.0 - kRimDarkening * (1.0 - facing)), 1.0);
}
