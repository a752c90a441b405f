// Reads one file of each kind the game reads through the libraries it links and prints what
// each library made of it: the same program built for the desktop (Debian's libraries) and
// for the browser (the libraries scripts/web-deps.sh builds) must print the same lines.
// Usage: check-libraries <data folder> <png> <tga> <obj> <otf> <wav> <mp3>
//        (the files' paths relative to the data folder)
#include <FreeImage.h>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <sndfile.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// FNV-1a over bytes, to compare decoded data without printing it.
std::uint64_t hashBytes(const void* data, std::size_t size,
                        std::uint64_t hash = 14695981039346656037ull) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    }
    return hash;
}

std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pixels of an image, 32 bits each, hashed row by row.
std::uint64_t hashPixels(FIBITMAP* image) {
    FIBITMAP* converted = FreeImage_ConvertTo32Bits(image);
    const unsigned width = FreeImage_GetWidth(converted), height = FreeImage_GetHeight(converted);
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned y = 0; y < height; ++y) {
        hash = hashBytes(FreeImage_GetScanLine(converted, static_cast<int>(y)), width * 4u, hash);
    }
    FreeImage_Unload(converted);
    return hash;
}

// An image loaded from memory as the game loads it, then saved in its own format (as the
// tests save screenshots) and read back.
bool checkImage(const std::string& path, const std::string& name) {
    std::vector<unsigned char> bytes = readFile(path);
    FIMEMORY* memory = FreeImage_OpenMemory(bytes.data(), static_cast<DWORD>(bytes.size()));
    FREE_IMAGE_FORMAT format = FreeImage_GetFileTypeFromMemory(memory, 0);
    FIBITMAP* image = format == FIF_UNKNOWN ? nullptr : FreeImage_LoadFromMemory(format, memory, 0);
    FreeImage_CloseMemory(memory);
    if (image == nullptr) {
        std::printf("image %s: not loaded\n", name.c_str());
        return false;
    }
    const std::uint64_t hash = hashPixels(image);
    FIMEMORY* saved = FreeImage_OpenMemory();
    FIBITMAP* again = nullptr;
    if (FreeImage_SaveToMemory(format, image, saved, 0)) {
        FreeImage_SeekMemory(saved, 0, SEEK_SET);
        again = FreeImage_LoadFromMemory(format, saved, 0);
    }
    FreeImage_CloseMemory(saved);
    const bool same = again != nullptr && hashPixels(again) == hash;
    std::printf("image %s: format %d, %ux%u, %u bits, pixels %016" PRIx64 ", %s\n", name.c_str(),
                static_cast<int>(format), FreeImage_GetWidth(image), FreeImage_GetHeight(image),
                FreeImage_GetBPP(image), hash,
                same ? "saved and read back the same" : "not saved and read back the same");
    if (again != nullptr) {
        FreeImage_Unload(again);
    }
    FreeImage_Unload(image);
    return same;
}

// A model imported with the game's processing steps.
bool checkModel(const std::string& path, const std::string& name) {
    Assimp::Importer importer;
    const aiScene* scene =
        importer.ReadFile(path, aiProcess_CalcTangentSpace | aiProcess_JoinIdenticalVertices |
                                    aiProcess_Triangulate | aiProcess_SortByPType);
    if (scene == nullptr) {
        std::printf("model %s: not imported (%s)\n", name.c_str(), importer.GetErrorString());
        return false;
    }
    unsigned vertices = 0, faces = 0;
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        const aiMesh* mesh = scene->mMeshes[m];
        vertices += mesh->mNumVertices;
        faces += mesh->mNumFaces;
        hash = hashBytes(mesh->mVertices, mesh->mNumVertices * sizeof(aiVector3D), hash);
    }
    std::printf("model %s: %u meshes, %u materials, %u vertices, %u faces, positions %016" PRIx64
                "\n",
                name.c_str(), scene->mNumMeshes, scene->mNumMaterials, vertices, faces, hash);
    return true;
}

// A font opened from memory, and the HUD's digits drawn at 48 pixels: their boxes and
// advances exactly, their ink (the coverage summed, in whole pixels) roughly, as FreeType's
// rasteriser rounds a few edge pixels one level apart where a long has 32 bits instead of 64.
bool checkFont(const std::string& path, const std::string& name) {
    std::vector<unsigned char> bytes = readFile(path);
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 ||
        FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) !=
            0) {
        std::printf("font %s: not opened\n", name.c_str());
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, 48);
    std::uint64_t hash = 14695981039346656037ull;
    double ink = 0;
    for (char c : std::string("0123456789:")) {
        if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER) != 0) {
            std::printf("font %s: glyph '%c' not drawn\n", name.c_str(), c);
            return false;
        }
        const FT_GlyphSlot glyph = face->glyph;
        // In 64 bits whatever a long is, so that both builds hash the same bytes.
        const std::int64_t box[] = {glyph->bitmap.width, glyph->bitmap.rows, glyph->bitmap_left,
                                    glyph->bitmap_top, glyph->advance.x};
        hash = hashBytes(box, sizeof box, hash);
        for (unsigned row = 0; row < glyph->bitmap.rows; ++row) {
            for (unsigned column = 0; column < glyph->bitmap.width; ++column) {
                ink +=
                    glyph->bitmap
                        .buffer[static_cast<std::ptrdiff_t>(row) * glyph->bitmap.pitch + column] /
                    255.0;
            }
        }
    }
    std::printf("font %s: %s %s, %ld glyphs, digits' boxes %016" PRIx64 ", ink %.0f\n",
                name.c_str(), face->family_name, face->style_name,
                static_cast<long>(face->num_glyphs), hash, ink);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return true;
}

// A sound decoded to 16-bit samples as the game decodes it. MP3 decoders may round the last
// bit differently on different processors, so the samples are summarised by their loudness.
bool checkSound(const std::string& path, const std::string& name) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        std::printf("sound %s: not opened (%s)\n", name.c_str(), sf_strerror(nullptr));
        return false;
    }
    sf_command(file, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
    std::vector<short> chunk(4096 * static_cast<std::size_t>(info.channels));
    std::int64_t frames = 0;
    double energy = 0;
    sf_count_t read = 0;
    while ((read = sf_readf_short(file, chunk.data(), 4096)) > 0) {
        frames += read;
        for (sf_count_t i = 0; i < read * info.channels; ++i) {
            energy += static_cast<double>(chunk[static_cast<std::size_t>(i)]) *
                      chunk[static_cast<std::size_t>(i)];
        }
    }
    sf_close(file);
    double rms = frames > 0 ? std::sqrt(energy / static_cast<double>(frames * info.channels)) : 0;
    std::printf("sound %s: %d channels, %d Hz, %" PRId64 " frames, RMS %.0f\n", name.c_str(),
                info.channels, info.samplerate, frames, rms);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr, "usage: %s <data folder> <png> <tga> <obj> <otf> <wav> <mp3>\n",
                     argv[0]);
        return 2;
    }
    const std::string data = std::string(argv[1]) + "/";
    FreeImage_Initialise(FALSE);
    bool good = checkImage(data + argv[2], argv[2]);
    good = checkImage(data + argv[3], argv[3]) && good;
    good = checkModel(data + argv[4], argv[4]) && good;
    good = checkFont(data + argv[5], argv[5]) && good;
    good = checkSound(data + argv[6], argv[6]) && good;
    good = checkSound(data + argv[7], argv[7]) && good;
    FreeImage_DeInitialise();
    return good ? 0 : 1;
}
