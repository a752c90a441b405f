#pragma once

#include "render/GlTypes.h"

#include <string>

namespace orvel {
namespace scene {

// Loads directory + "/" + path into a new mip-mapped 2D texture and returns its name. A file
// that cannot be read gives a texture without an image (GL's incomplete texture). `cutOut`,
// when given, tells whether some texel is transparent enough for the programs to cut it out.
GLuint textureFromFile(const char* path, const std::string& directory, bool* cutOut = nullptr);

} // namespace scene
} // namespace orvel
