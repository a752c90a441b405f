#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct aiScene;
struct FIBITMAP;

namespace platform {
class ThreadPool;
}

namespace orvel {
namespace scene {

class ModelData;

// While one exists, a model file or texture image named again is taken from memory instead
// of being imported or decoded once more, and a model file placed again shares the meshes
// and GL textures of its instances still alive. The World keeps one for the length of its
// construction, where the same balls, palms and mice are loaded many times; the imported
// data is released with it, the shared GPU data with the last instance using it.
//
// Files named to `prefetch` are imported and decoded ahead on worker threads while the GL
// thread does other work; asking for one waits until it is ready. A file that fails there
// is simply not held: the GL thread then reads it itself and reports the failure as always.
// Only the GL thread creates, asks and destroys the cache.
class ImportCache {
  public:
    ImportCache();
    ~ImportCache();

    ImportCache(const ImportCache&) = delete;
    ImportCache& operator=(const ImportCache&) = delete;

    // The innermost cache alive, or null when loading reads every file.
    static ImportCache* current();

    // Starts importing the model files `paths` (in that order) with the textures their
    // materials name, each decoded for a texture side limit of `maxSide`, on the workers.
    void prefetchModels(const std::vector<std::string>& paths, int maxSide);
    // Starts decoding the images `files` on the workers, for a side limit of `maxSide`.
    void prefetchImages(const std::vector<std::string>& files, int maxSide);

    // A scene imported earlier from `path`, or null.
    const aiScene* scene(const std::string& path);
    // Keeps an imported (and accepted) scene; takes ownership.
    void keepScene(const std::string& path, aiScene* scene);
    // A 32-bit bitmap decoded earlier from `file`, or null.
    FIBITMAP* image(const std::string& file);
    // Keeps a decoded 32-bit bitmap; takes ownership. Returns the bitmap now held for `file`
    // (one decoded before wins; `bitmap` is then unloaded).
    FIBITMAP* keepImage(const std::string& file, FIBITMAP* bitmap);
    // A 32-bit bitmap decoded earlier from `file` for the side limit `maxSide`, handed over
    // (the caller unloads it), or null.
    FIBITMAP* takeImage(const std::string& file, int maxSide);
    // The GPU data of `path` while some instance loaded under this cache still holds it,
    // else null.
    std::shared_ptr<ModelData> model(const std::string& path) const;
    // Offers `data` to the instances of `path` loaded next; keeps no ownership.
    void keepModel(const std::string& path, const std::shared_ptr<ModelData>& data);

  private:
    // Worker threads are started on the first prefetch.
    platform::ThreadPool& workers();
    // On a worker: imports `path`, then decodes the textures of its materials.
    void importAhead(const std::string& path, int maxSide);
    // On a worker: decodes `file` unless another job has claimed it.
    void decodeAhead(const std::string& file, int maxSide);
    // With the mutex held: claims `file` for the calling worker unless it is decoded or
    // claimed already.
    bool claim(const std::string& file);
    // On a worker: decodes a claimed file and stores the result.
    void decodeClaimed(const std::string& file, int maxSide);
    // Waits while `file` is claimed by a worker and not finished.
    void waitForImage(std::unique_lock<std::mutex>& lock, const std::string& file);

    std::mutex mutex;                 // guards the maps and sets below
    std::condition_variable finished; // a worker has stored a result
    // Null for a file a worker could not read.
    std::map<std::string, std::unique_ptr<aiScene>> scenes;
    std::map<std::string, FIBITMAP*> images; // owned; null for a file a worker could not read
    std::map<std::string, int> imageSides;   // the side limit each image was decoded for
    std::set<std::string> scenesAhead;       // requested of the workers
    std::set<std::string> imagesAhead;       // claimed by a worker
    std::map<std::string, std::weak_ptr<ModelData>> models;
    std::unique_ptr<platform::ThreadPool> pool;
    ImportCache* previous; // not owned; the cache this one stands in for
};

} // namespace scene
} // namespace orvel
