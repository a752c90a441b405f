#pragma once

#include <map>
#include <string>

struct aiScene;
struct FIBITMAP;

namespace orvel {
namespace scene {

// While one exists, a model file or texture image named again is taken from memory instead
// of being imported or decoded once more. Every model still builds its own meshes and GL
// textures from the data. The World keeps one for the length of its construction, where the
// same balls, palms and mice are loaded many times; the data is released with it.
class ImportCache {
  public:
    ImportCache();
    ~ImportCache();

    ImportCache(const ImportCache&) = delete;
    ImportCache& operator=(const ImportCache&) = delete;

    // The innermost cache alive, or null when loading reads every file.
    static ImportCache* current();

    // A scene imported earlier from `path`, or null.
    const aiScene* scene(const std::string& path) const;
    // Keeps an imported (and accepted) scene; takes ownership.
    void keepScene(const std::string& path, aiScene* scene);
    // A 32-bit bitmap decoded earlier from `file`, or null.
    FIBITMAP* image(const std::string& file) const;
    // Keeps a decoded 32-bit bitmap; takes ownership.
    void keepImage(const std::string& file, FIBITMAP* bitmap);

  private:
    std::map<std::string, aiScene*> scenes;  // owned
    std::map<std::string, FIBITMAP*> images; // owned
    ImportCache* previous;                   // not owned; the cache this one stands in for
};

} // namespace scene
} // namespace orvel
