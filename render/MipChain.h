#pragma once

#include "render/GlTypes.h"

#include <cstdint>
#include <vector>

namespace orvel {
namespace scene {

// The mip levels of a 32-bit image, made on the processor instead of by glGenerateMipmap: a
// software renderer makes them with a blit program that it compiles the first time, which
// cost start-up more than half a second. Each level is half the one above it on each side
// (never less than a texel), each texel the bilinear sample of the level above at its centre,
// as a linear blit gives it: on even sides, the mean of a 2 x 2 block.
class MipChain {
  public:
    // One level: `width` x `height` texels of four bytes, rows in the order of the image.
    struct Level {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> texels;
    };

    // The levels below an image of `width` x `height` texels whose rows start `pitch` bytes
    // apart, from the half-size one down to 1 x 1 (none for a 1 x 1 image).
    static std::vector<Level> below(const std::uint8_t* texels, int width, int height, int pitch);
    // Uploads `levels` as levels 1, 2, ... of `target` (a 2D texture or a cube map face, bound),
    // in the four-byte layout `format` (GL_BGRA for FreeImage's images).
    static void upload(GLenum target, const std::vector<Level>& levels, GLenum format);

    // Uploads an image of `width` x `height` texels whose rows start `pitch` bytes apart as
    // level 0 of `target` (bound), with every level below it.
    static void uploadImage(GLenum target, const std::uint8_t* texels, int width, int height,
                            int pitch, GLenum format);

  private:
    // The level half the size of `above`.
    static Level half(const std::uint8_t* texels, int width, int height, int pitch);
};

} // namespace scene
} // namespace orvel
