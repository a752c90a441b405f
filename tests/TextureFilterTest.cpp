/*
 * Checks, as a table, that minFilterFor picks the GL minification filter from both settings
 * together.
 */
#include "game/LoopHelper.h"

#include "platform/GlHeaders.h"

#include <gtest/gtest.h>

TEST(TextureFilterTest, MinificationFilterFollowsSamplingAndMipMapToggles) {
    struct Case {
        int mipMapQuality;
        int textureSampling;
        GLint filter;
    };
    const Case cases[] = {
        {0, 0, GL_NEAREST},
        {0, 1, GL_LINEAR},
        {1, 0, GL_NEAREST_MIPMAP_NEAREST},
        {1, 1, GL_LINEAR_MIPMAP_NEAREST},
        {2, 0, GL_NEAREST_MIPMAP_LINEAR},
        {2, 1, GL_LINEAR_MIPMAP_LINEAR},
    };
    for (const Case& c : cases) {
        // Sampling goes first here, the reverse of the table's column order; both are int, so a
        // swap would still compile.
        EXPECT_EQ(orvel::loop::LoopHelper::minFilterFor(c.textureSampling, c.mipMapQuality),
                  c.filter)
            << c.mipMapQuality << "/" << c.textureSampling;
    }
}
