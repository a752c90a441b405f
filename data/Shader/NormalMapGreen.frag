#version 330 core
// NormalMapGreen: as NormalMap, with the texture tinted green (the mice that cost a life).
#define NORMAL_MAPPED
#define GREEN_TINT
#include "Lighting.glsl"
#include "NormalMapSurface.glsl"
