#version 330 core
// NormalMap: normal-mapped models lit by the lamp, with shadows (mice); NormalMapSurface.glsl
// draws them.
#define NORMAL_MAPPED
#include "Lighting.glsl"
#include "NormalMapSurface.glsl"
