#include <filesystem>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <string>

namespace {

// The font file the text renderer opens is a real OCR-A face with every printable ASCII
// character, whatever its name says about the format.
TEST(FontAssetTest, OpensAsOcrAWithAllPrintableCharacters) {
    std::string path = std::string(LIDORRA_DATA_DIR) + "/Models/fonts/OCRAStd.otf";
    ASSERT_TRUE(std::filesystem::exists(path));
    FT_Library library;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face;
    ASSERT_EQ(FT_New_Face(library, path.c_str(), 0, &face), 0);
    EXPECT_NE(std::string(face->family_name).find("OCR"), std::string::npos) << face->family_name;
    ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, 26), 0);
    for (char c = ' '; c < 127; ++c) {
        EXPECT_NE(FT_Get_Char_Index(face, static_cast<FT_ULong>(c)), 0u) << "missing '" << c << "'";
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

} // namespace
