#version 330 core
// SkyBox: samples the sky cube map. Uniforms: "skybox" (samplerCube, unit 0).

in vec3 skyDirection;

uniform samplerCube skybox;

out vec4 color;

void main() {
    color = vec4(texture(skybox, skyDirection).rgb, 1.0);
}
