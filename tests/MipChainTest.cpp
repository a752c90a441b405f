// The mip levels made on the processor are the driver's own (glGenerateMipmap) within two
// levels per channel, for square, flat, odd and one-texel-wide images, and rows with padding.

#include "GlTestContext.h"

#include "platform/GlHeaders.h"
#include "render/MipChain.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using orvel::scene::MipChain;

namespace {

// Each level is made from the one above it, by the driver as here, and each rounds its own
// way: a level's rounding carries into the next, a level or two apart at most. A texel taken
// from the wrong place differs by tens of levels.
constexpr int kLevelTolerance = 2;

// Every level of the bound 2D texture from level 1 on, as the driver holds them.
std::vector<MipChain::Level> driverLevels(int width, int height) {
    std::vector<MipChain::Level> levels;
    for (GLint level = 1; width > 1 || height > 1; ++level) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        MipChain::Level read;
        read.width = width;
        read.height = height;
        read.texels.resize(static_cast<size_t>(width) * height * 4);
        glGetTexImage(GL_TEXTURE_2D, level, GL_BGRA, GL_UNSIGNED_BYTE, read.texels.data());
        levels.push_back(read);
    }
    return levels;
}

TEST(MipChainTest, LevelsAreTheDriversWithinTwoLevelsPerChannel) {
    GlTestContext context;
    struct Case {
        int width;
        int height;
        int padding; // bytes after each row
    };
    const Case cases[] = {
        {1, 1, 0}, {4, 4, 0},  {64, 64, 0}, {16, 2, 0}, {2, 16, 0},
        {1, 8, 0}, {8, 4, 12}, {5, 3, 0},   {7, 7, 4},
    };
    std::mt19937 random(20261216u);
    std::uniform_int_distribution<int> byte(0, 255);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << " + " << c.padding);
        const int pitch = c.width * 4 + c.padding;
        std::vector<std::uint8_t> image(static_cast<size_t>(pitch) * c.height);
        for (std::uint8_t& value : image) {
            value = static_cast<std::uint8_t>(byte(random));
        }
        // The same image for the driver, without the padding.
        std::vector<std::uint8_t> packed;
        for (int y = 0; y < c.height; ++y) {
            packed.insert(packed.end(), image.begin() + y * pitch,
                          image.begin() + y * pitch + c.width * 4);
        }
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, c.width, c.height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                     packed.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        const std::vector<MipChain::Level> expected = driverLevels(c.width, c.height);

        const std::vector<MipChain::Level> made =
            MipChain::below(image.data(), c.width, c.height, pitch);
        ASSERT_EQ(made.size(), expected.size());
        for (size_t level = 0; level < made.size(); ++level) {
            SCOPED_TRACE(level + 1);
            EXPECT_EQ(made[level].width, expected[level].width);
            EXPECT_EQ(made[level].height, expected[level].height);
            ASSERT_EQ(made[level].texels.size(), expected[level].texels.size());
            int worst = 0;
            for (size_t i = 0; i < made[level].texels.size(); ++i) {
                worst =
                    std::max(worst, std::abs(made[level].texels[i] - expected[level].texels[i]));
            }
            EXPECT_LE(worst, kLevelTolerance);
        }

        // Uploaded, they are the texture's levels.
        MipChain::upload(GL_TEXTURE_2D, made, GL_BGRA);
        const std::vector<MipChain::Level> uploaded = driverLevels(c.width, c.height);
        for (size_t level = 0; level < made.size(); ++level) {
            EXPECT_EQ(uploaded[level].texels, made[level].texels) << "level " << level + 1;
        }
        glDeleteTextures(1, &texture);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
