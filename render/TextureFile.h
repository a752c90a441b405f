#pragma once

#include "render/GlTypes.h"
#include "render/Texture.h"

#include <string>

namespace orvel {
namespace scene {

// Loads directory + "/" + path into a new mip-mapped 2D texture and returns its name. A file
// that cannot be read gives a texture without an image (GL's incomplete texture). `facts`,
// when given, has its cutOut (some texel is transparent enough for the programs to cut it
// out), meanColour and oneColour set from the image; they stay as they were without one.
GLuint textureFromFile(const char* path, const std::string& directory,
                       mesh::Texture* facts = nullptr);

// A new mip-mapped 2D texture of the image `colourPath` with the red channel of the image
// `maskPath` in its alpha, at the colour image's size (the mask averaged over the texels that
// fall on each colour texel, or repeated where it is smaller), both in `directory`. Returns 0,
// making nothing, when either image cannot be read or the colour image is not wholly opaque:
// then its alpha is needed as it is.
GLuint maskedTextureFromFiles(const char* colourPath, const char* maskPath,
                              const std::string& directory);

} // namespace scene
} // namespace orvel
