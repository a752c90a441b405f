#pragma once

#include <map>
#include <memory>
#include <string>

struct aiScene;
struct FIBITMAP;

namespace orvel {
namespace scene {

class ModelData;

// While one exists, a model file or texture image named again is taken from memory instead
// of being imported or decoded once more, and a model file placed again shares the meshes
// and GL textures of its instances still alive. The World keeps one for the length of its
// construction, where the same balls, palms and mice are loaded many times; the imported
// data is released with it, the shared GPU data with the last instance using it.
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
    // The GPU data of `path` while some instance loaded under this cache still holds it,
    // else null.
    std::shared_ptr<ModelData> model(const std::string& path) const;
    // Offers `data` to the instances of `path` loaded next; keeps no ownership.
    void keepModel(const std::string& path, const std::shared_ptr<ModelData>& data);

  private:
    std::map<std::string, aiScene*> scenes;  // owned
    std::map<std::string, FIBITMAP*> images; // owned
    std::map<std::string, std::weak_ptr<ModelData>> models;
    ImportCache* previous; // not owned; the cache this one stands in for
};

} // namespace scene
} // namespace orvel
