/*
 * Records the size and hash of each generated file and later compares the files on disk with that
 * record. Each manifest line holds a decimal size, a hexadecimal hash and a path relative to the
 * data folder, so writer and reader must change together. Checking stops at the first difference
 * and does not notice files that were never listed.
 */
#include "Manifest.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace assets {

namespace {

constexpr const char* kTrees[] = {"Models", "Media"};

// FNV-1a, 64 bits: enough to notice a damaged file; nothing here needs to resist tampering.
bool hashFile(const fs::path& file, std::uint64_t& hash) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    hash = 14695981039346656037ull;
    std::vector<char> buffer(1 << 16);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last read usually comes up short and ends the loop, but gcount still covers its
        // bytes, so the file's tail is hashed too.
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            hash = (hash ^ static_cast<unsigned char>(buffer[i])) * 1099511628211ull;
        }
    }
    // Reaching the end sets the eof and fail bits; only bad means a real read error.
    return !in.bad();
}

} // namespace

void Manifest::write(const std::string& dataFolder) {
    const fs::path root(dataFolder);
    std::vector<std::string> files;
    for (const char* tree : kTrees) {
        // The iterator throws when the folder does not exist, so both trees must be there.
        for (const auto& entry : fs::recursive_directory_iterator(root / tree)) {
            // Dot files are the build's stamps, not generated data.
            if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') {
                files.push_back(fs::relative(entry.path(), root).generic_string());
            }
        }
    }
    // Directory order is unspecified; sorting gives the same files the same manifest.
    std::sort(files.begin(), files.end());
    std::ostringstream text;
    for (const std::string& file : files) {
        std::uint64_t hash = 0;
        if (!hashFile(root / file, hash)) {
            throw std::runtime_error("cannot read " + (root / file).string());
        }
        // Without the return to std::dec, the next file's size would be written in hexadecimal.
        text << fs::file_size(root / file) << ' ' << std::hex << hash << std::dec << ' ' << file
             << '\n';
    }
    // Written whole under another name first, so a stopped build leaves no half manifest.
    const fs::path manifest = root / kFileName;
    const fs::path partial = root / (std::string(kFileName) + ".partial");
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text.str();
        out.flush();
        if (!out) {
            throw std::runtime_error("cannot write " + partial.string());
        }
    }
    fs::rename(partial, manifest);
}

bool Manifest::check(const std::string& dataFolder, std::string& problem) {
    const fs::path root(dataFolder);
    std::ifstream in(root / kFileName);
    if (!in) {
        problem = "no manifest of generated files";
        return false;
    }
    std::string line;
    int listed = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::uintmax_t size = 0;
        std::uint64_t hash = 0;
        std::string file;
        // The path is the rest of the line, so names with spaces survive: "26 1f Media/a b.wav"
        // reads as size 26, hash 31 and "Media/a b.wav".
        if (!(fields >> size >> std::hex >> hash) || !std::getline(fields >> std::ws, file)) {
            problem = "damaged manifest";
            return false;
        }
        std::error_code error;
        std::uint64_t actual = 0;
        // The size is compared first, so a file of the wrong length is never hashed.
        if (fs::file_size(root / file, error) != size || error || !hashFile(root / file, actual) ||
            actual != hash) {
            problem = file + " is missing or changed";
            return false;
        }
        ++listed;
    }
    // A manifest without lines would otherwise pass with nothing checked.
    if (listed == 0) {
        problem = "empty manifest";
        return false;
    }
    return true;
}

} // namespace assets
