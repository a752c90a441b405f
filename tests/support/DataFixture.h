#pragma once

#include "render/Shader.h"

#include <memory>
#include <string>

// Builds one of the game's committed programs from data/Shader by absolute path, so a test
// can run from any working directory (for example a folder of fixture files). The caller
// keeps it for as long as anything draws with it.
std::unique_ptr<Shader> loadDataProgram(const std::string& name);

// Writes the RGBA pixels of the current read framebuffer (bottom row first) as a PNG.
void writePng(const std::string& path, int width, int height, const unsigned char* rgba);
