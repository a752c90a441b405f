#include "render/MipChain.h"

#include "platform/GlHeaders.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orvel {
namespace scene {

namespace {
constexpr int kChannels = 4;

// The two texels a sample at the centre of texel `index` of a side of `to` texels reads from
// a side of `from` texels, and the weight of the second.
struct Taps {
    int first;
    int second;
    float weight;
};
Taps tapsFor(int index, int from, int to) {
    const float centre =
        (static_cast<float>(index) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) -
        0.5f;
    const float floor = std::floor(centre);
    const int first = std::clamp(static_cast<int>(floor), 0, from - 1);
    const int second = std::clamp(static_cast<int>(floor) + 1, 0, from - 1);
    return Taps{first, second, centre - floor};
}

// The mean of two channel values, a half rounded up.
int mean(int a, int b) {
    return (a + b + 1) / 2;
}
} // namespace

std::vector<MipChain::Level> MipChain::below(const std::uint8_t* texels, int width, int height,
                                             int pitch) {
    std::vector<Level> levels;
    while (width > 1 || height > 1) {
        levels.push_back(half(texels, width, height, pitch));
        const Level& level = levels.back();
        texels = level.texels.data();
        width = level.width;
        height = level.height;
        pitch = width * kChannels;
    }
    return levels;
}

MipChain::Level MipChain::half(const std::uint8_t* texels, int width, int height, int pitch) {
    Level level;
    level.width = std::max(1, width / 2);
    level.height = std::max(1, height / 2);
    level.texels.resize(static_cast<size_t>(level.width) * level.height * kChannels);
    std::vector<Taps> columns(static_cast<size_t>(level.width));
    for (int x = 0; x < level.width; ++x) {
        columns[x] = tapsFor(x, width, level.width);
    }
    for (int y = 0; y < level.height; ++y) {
        const Taps row = tapsFor(y, height, level.height);
        const std::uint8_t* top = texels + static_cast<size_t>(row.first) * pitch;
        const std::uint8_t* bottom = texels + static_cast<size_t>(row.second) * pitch;
        std::uint8_t* out = level.texels.data() + static_cast<size_t>(y) * level.width * kChannels;
        for (int x = 0; x < level.width; ++x) {
            const Taps& column = columns[x];
            if (column.weight == 0.5f && row.weight == 0.5f) {
                // An even side halved: the mean of a 2 x 2 block, each pair's mean rounded up
                // from one half, as a linear blit rounds it.
                for (int c = 0; c < kChannels; ++c) {
                    out[x * kChannels + c] = static_cast<std::uint8_t>(mean(
                        mean(top[column.first * kChannels + c], top[column.second * kChannels + c]),
                        mean(bottom[column.first * kChannels + c],
                             bottom[column.second * kChannels + c])));
                }
                continue;
            }
            for (int c = 0; c < kChannels; ++c) {
                const float upper = top[column.first * kChannels + c] * (1.0f - column.weight) +
                                    top[column.second * kChannels + c] * column.weight;
                const float lower = bottom[column.first * kChannels + c] * (1.0f - column.weight) +
                                    bottom[column.second * kChannels + c] * column.weight;
                const float value = upper * (1.0f - row.weight) + lower * row.weight;
                out[x * kChannels + c] = static_cast<std::uint8_t>(std::lround(value));
            }
        }
    }
    return level;
}

void MipChain::upload(GLenum target, const std::vector<Level>& levels, GLenum format) {
    GLint level = 1;
    for (const Level& below : levels) {
        glTexImage2D(target, level, GL_RGBA8, below.width, below.height, 0, format,
                     GL_UNSIGNED_BYTE, below.texels.data());
        ++level;
    }
}

void MipChain::uploadImage(GLenum target, const std::uint8_t* texels, int width, int height,
                           int pitch, GLenum format) {
#ifdef __EMSCRIPTEN__
    // WebGL takes red, green, blue, alpha only: blue and red change places here, before the
    // levels are made, and the image goes up in that order.
    std::vector<std::uint8_t> reordered;
    if (format == GL_BGRA) {
        reordered.resize(static_cast<size_t>(height) * pitch);
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* in = texels + static_cast<size_t>(y) * pitch;
            std::uint8_t* out = reordered.data() + static_cast<size_t>(y) * pitch;
            for (int x = 0; x < width; ++x) {
                out[x * kChannels + 0] = in[x * kChannels + 2];
                out[x * kChannels + 1] = in[x * kChannels + 1];
                out[x * kChannels + 2] = in[x * kChannels + 0];
                out[x * kChannels + 3] = in[x * kChannels + 3];
            }
        }
        texels = reordered.data();
        format = GL_RGBA;
    }
#endif
    glTexImage2D(target, 0, GL_RGBA8, width, height, 0, format, GL_UNSIGNED_BYTE, texels);
    upload(target, below(texels, width, height, pitch), format);
}

} // namespace scene
} // namespace orvel
