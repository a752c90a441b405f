#include <FreeImage.h>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One cube face loaded the way the game's sky box loads it: flipped so its first row is
// the image's top row, 32 bits per pixel, blue first.
struct Face {
    int size = 0;
    std::vector<unsigned char> bgra;

    // Colour of the texel at GL texture coordinates (s, t), nearest texel, edges clamped.
    std::array<float, 3> texel(float s, float t) const {
        int x = std::min(size - 1, std::max(0, static_cast<int>(std::floor(s * size))));
        int y = std::min(size - 1, std::max(0, static_cast<int>(std::floor(t * size))));
        const unsigned char* p = &bgra[(static_cast<size_t>(y) * size + x) * 4];
        return {p[2] / 255.0f, p[1] / 255.0f, p[0] / 255.0f};
    }
};

// Files in the order of the cube-map faces +X, -X, +Y, -Y, +Z, -Z they are loaded into.
const char* const kFiles[6] = {"lf", "rt", "up", "dn", "ft", "bk"};

Face loadFace(int index) {
    std::string path = std::string(LIDORRA_DATA_DIR) + "/Models//cubemap//clouds//clouds_" +
                       kFiles[index] + ".tga";
    Face face;
    FIBITMAP* loaded = FreeImage_Load(FreeImage_GetFileType(path.c_str(), 0), path.c_str(), 0);
    if (loaded == nullptr) {
        return face;
    }
    FreeImage_FlipVertical(loaded);
    FIBITMAP* bits = FreeImage_ConvertTo32Bits(loaded);
    FreeImage_Unload(loaded);
    int w = static_cast<int>(FreeImage_GetWidth(bits)),
        h = static_cast<int>(FreeImage_GetHeight(bits));
    if (w == h) {
        face.size = w;
        face.bgra.resize(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y) {
            std::copy_n(FreeImage_GetScanLine(bits, y), w * 4,
                        &face.bgra[static_cast<size_t>(y) * w * 4]);
        }
    }
    FreeImage_Unload(bits);
    return face;
}

// GL's cube-map lookup: the face a direction selects and its (s, t) on that face.
int lookUp(const float d[3], float& s, float& t) {
    float ax = std::abs(d[0]), ay = std::abs(d[1]), az = std::abs(d[2]);
    float sc, tc, ma;
    int face;
    if (ax >= ay && ax >= az) {
        face = d[0] > 0 ? 0 : 1;
        sc = d[0] > 0 ? -d[2] : d[2];
        tc = -d[1];
        ma = ax;
    } else if (ay >= az) {
        face = d[1] > 0 ? 2 : 3;
        sc = d[0];
        tc = d[1] > 0 ? d[2] : -d[2];
        ma = ay;
    } else {
        face = d[2] > 0 ? 4 : 5;
        sc = d[2] > 0 ? d[0] : -d[0];
        tc = -d[1];
        ma = az;
    }
    s = 0.5f * (sc / ma + 1.0f);
    t = 0.5f * (tc / ma + 1.0f);
    return face;
}

class SkyBoxFacesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 6; ++i) {
            faces[i] = loadFace(i);
        }
    }
    // Colour seen in direction d, as GL samples the cube map (nearest texel).
    std::array<float, 3> sample(const float d[3], bool mirrored = false) const {
        float s, t;
        int face = lookUp(d, s, t);
        return faces[face].texel(mirrored ? 1.0f - s : s, t);
    }
    Face faces[6];
};

TEST_F(SkyBoxFacesTest, AreEqualPowerOfTwoSquares) {
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(kFiles[i]);
        ASSERT_GT(faces[i].size, 0) << "missing, unreadable or not square";
        EXPECT_EQ(faces[i].size, faces[0].size);
        EXPECT_EQ(faces[i].size & (faces[i].size - 1), 0);
    }
}

// Along each of the cube's twelve edges, the texels on either side show the same sky.
// The same comparison with one side mirrored must show clear differences, so the check
// has something to find.
TEST_F(SkyBoxFacesTest, EdgesMatchAcrossFaces) {
    for (const Face& face : faces) {
        ASSERT_GT(face.size, 0);
    }
    const int n = faces[0].size;
    const float inside = 1.0f - 1.0f / n; // one texel in from the edge
    double matchedTotal = 0.0, mirroredTotal = 0.0;
    for (int a = 0; a < 3; ++a) {
        for (int b = a + 1; b < 3; ++b) {
            int c = 3 - a - b;
            for (float signA : {-1.0f, 1.0f}) {
                for (float signB : {-1.0f, 1.0f}) {
                    double matched = 0.0, mirrored = 0.0, worst = 0.0;
                    for (int i = 0; i < n; ++i) {
                        float along = (i + 0.5f) / n * 2.0f - 1.0f;
                        float onA[3], onB[3];
                        onA[a] = signA;
                        onA[b] = signB * inside;
                        onA[c] = along;
                        onB[a] = signA * inside;
                        onB[b] = signB;
                        onB[c] = along;
                        auto colourA = sample(onA), colourB = sample(onB),
                             colourM = sample(onB, true);
                        for (int k = 0; k < 3; ++k) {
                            double d = std::abs(colourA[k] - colourB[k]);
                            matched += d;
                            worst = std::max(worst, d);
                            mirrored += std::abs(colourA[k] - colourM[k]);
                        }
                    }
                    SCOPED_TRACE("edge between axes " + std::to_string(a) + " and " +
                                 std::to_string(b));
                    EXPECT_LT(matched / (3 * n), 3.0 / 255.0);
                    EXPECT_LT(worst, 24.0 / 255.0);
                    matchedTotal += matched;
                    mirroredTotal += mirrored;
                }
            }
        }
    }
    EXPECT_GT(mirroredTotal, 4.0 * matchedTotal);
}

// The sky is brighter and bluer overhead than below the horizon, and cloudy: the upper
// face holds both near-white cloud and clear blue.
TEST_F(SkyBoxFacesTest, ShowsACloudySkyOverhead) {
    const Face& up = faces[2];
    ASSERT_GT(up.size, 0);
    int cloudy = 0, clear = 0;
    for (int y = 0; y < up.size; y += 4) {
        for (int x = 0; x < up.size; x += 4) {
            auto c = up.texel((x + 0.5f) / up.size, (y + 0.5f) / up.size);
            if (c[0] > 0.85f && c[1] > 0.85f && c[2] > 0.85f) {
                ++cloudy;
            } else if (c[2] > c[0] + 0.2f) {
                ++clear;
            }
        }
    }
    int total = (up.size / 4) * (up.size / 4);
    EXPECT_GT(cloudy, total / 20);
    EXPECT_GT(clear, total / 5);
}

} // namespace
