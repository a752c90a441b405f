/*
 * Loads model scenes and images ahead on worker threads and hands them to the GL thread. A path is
 * first claimed in scenesAhead or imagesAhead; the worker then stores its result, null on failure,
 * in scenes or images and signals finished. A lookup waits only for a claimed path and otherwise
 * returns what is stored, or null, so that the caller can load the file itself and hand it over
 * with a keep call. One mutex guards these maps, while models is used without it.
 */
#include "render/ImportCache.h"

#include "platform/ThreadPool.h"
#include "render/ImageFile.h"
#include "render/ModelFile.h"

#include <FreeImage.h>
#include <assimp/Importer.hpp>
#include <assimp/scene.h>

namespace orvel {
namespace scene {

namespace {
ImportCache* innermost = nullptr; // only the GL thread creates and asks caches
// The CPU side of loading runs on two workers, the GL thread being the third thread.
constexpr unsigned int kWorkers = 2;
} // namespace

// Caches nest like a stack, so they must be destroyed in the reverse order of their creation.
ImportCache::ImportCache() : previous(innermost) {
    innermost = this;
}

ImportCache::~ImportCache() {
    innermost = previous;
    // The workers must be joined before the loop below: one still running could store a bitmap
    // after it, which nobody would unload.
    pool.reset(); // jobs not started are dropped, running ones finish
    for (auto& entry : images) {
        if (entry.second != nullptr) {
            FreeImage_Unload(entry.second);
        }
    }
}

ImportCache* ImportCache::current() {
    return innermost;
}

platform::ThreadPool& ImportCache::workers() {
    if (!pool) {
        pool = std::make_unique<platform::ThreadPool>(kWorkers);
    }
    return *pool;
}

void ImportCache::prefetchModels(const std::vector<std::string>& paths, int maxSide) {
    for (const std::string& path : paths) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The insert fails for a path already claimed, so a model listed twice is imported
            // once.
            if (scenes.count(path) != 0 || !scenesAhead.insert(path).second) {
                continue;
            }
        }
        workers().post([this, path, maxSide] { importAhead(path, maxSide); });
    }
}

void ImportCache::prefetchImages(const std::vector<std::string>& files, int maxSide) {
    for (const std::string& file : files) {
        workers().post([this, file, maxSide] { decodeAhead(file, maxSide); });
    }
}

void ImportCache::importAhead(const std::string& path, int maxSide) {
    Assimp::Importer importer;
    std::string problem;
    aiScene* scene = nullptr;
    if (importModelScene(importer, path, problem) != nullptr) {
        // The importer deletes its scene when it goes out of scope; orphaning the scene passes
        // ownership to this function.
        scene = importer.GetOrphanedScene();
    }
    // The textures as the model will ask for them: its directory joined with each name.
    std::vector<std::string> files;
    const std::string::size_type slash = path.find_last_of('/');
    const std::string directory = slash == std::string::npos ? path : path.substr(0, slash);
    for (unsigned int m = 0; scene != nullptr && m < scene->mNumMaterials; ++m) {
        const aiMaterial* material = scene->mMaterials[m];
        for (aiTextureType type :
             {aiTextureType_DIFFUSE, aiTextureType_SPECULAR, aiTextureType_HEIGHT}) {
            for (unsigned int i = 0; i < aiGetMaterialTextureCount(material, type); ++i) {
                aiString name;
                aiGetMaterialTexture(material, type, i, &name, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr);
                files.push_back(directory + "/" + name.C_Str());
            }
        }
    }
    // The textures are claimed as the scene is handed over, so that the GL thread, once it
    // has the scene, waits for them instead of decoding them a second time.
    std::vector<std::string> claimed;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A failed import is stored as null too: scene() waits for the entry to exist, and would
        // wait forever without it.
        scenes.emplace(path, std::unique_ptr<aiScene>(scene));
        for (const std::string& file : files) {
            if (claim(file)) {
                claimed.push_back(file);
            }
        }
    }
    finished.notify_all();
    for (const std::string& file : claimed) {
        decodeClaimed(file, maxSide);
    }
}

// Call with the mutex held, so that the check and the insert are one step and two workers cannot
// both decode a file.
bool ImportCache::claim(const std::string& file) {
    return images.count(file) == 0 && imagesAhead.insert(file).second;
}

void ImportCache::decodeAhead(const std::string& file, int maxSide) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!claim(file)) {
            return;
        }
    }
    decodeClaimed(file, maxSide);
}

void ImportCache::decodeClaimed(const std::string& file, int maxSide) {
    std::string problem;
    // Decoded without the lock, so the other threads can use the cache meanwhile.
    FIBITMAP* bitmap = loadImage32(file, maxSide, problem);
    {
        std::lock_guard<std::mutex> lock(mutex);
        images.emplace(file, bitmap);
        imageSides.emplace(file, maxSide);
    }
    finished.notify_all();
}

const aiScene* ImportCache::scene(const std::string& path) {
    std::unique_lock<std::mutex> lock(mutex);
    if (scenesAhead.count(path) != 0) {
        // Waiting releases the mutex, which the worker needs to store its result.
        finished.wait(lock, [&] { return scenes.count(path) != 0; });
    }
    const auto found = scenes.find(path);
    return found == scenes.end() ? nullptr : found->second.get();
}

void ImportCache::keepScene(const std::string& path, aiScene* scene) {
    std::lock_guard<std::mutex> lock(mutex);
    // Takes ownership at once: if a scene is already kept for this path, the new one is deleted on
    // return.
    std::unique_ptr<aiScene> given(scene);
    std::unique_ptr<aiScene>& kept = scenes[path];
    if (kept == nullptr) {
        kept = std::move(given); // also read by the GL thread after a worker could not
    }
}

void ImportCache::waitForImage(std::unique_lock<std::mutex>& lock, const std::string& file) {
    if (imagesAhead.count(file) != 0) {
        finished.wait(lock, [&] { return images.count(file) != 0; });
    }
}

FIBITMAP* ImportCache::image(const std::string& file) {
    std::unique_lock<std::mutex> lock(mutex);
    waitForImage(lock, file);
    const auto found = images.find(file);
    return found == images.end() ? nullptr : found->second;
}

// Takes ownership of the bitmap and may unload it, so the caller must go on with the returned
// pointer.
FIBITMAP* ImportCache::keepImage(const std::string& file, FIBITMAP* bitmap) {
    std::lock_guard<std::mutex> lock(mutex);
    FIBITMAP*& kept = images[file];
    if (kept == nullptr) {
        kept = bitmap; // also decoded by the GL thread after a worker could not
    } else {
        FreeImage_Unload(bitmap);
    }
    return kept;
}

// Moves the bitmap out to the caller, who then has to unload it. The limit must equal the one it
// was decoded under: an image decoded for 4096 may be too large for 2048, so it is refused and
// stays here.
FIBITMAP* ImportCache::takeImage(const std::string& file, int maxSide) {
    std::unique_lock<std::mutex> lock(mutex);
    waitForImage(lock, file);
    const auto found = images.find(file);
    const auto side = imageSides.find(file);
    if (found == images.end() || side == imageSides.end() || side->second != maxSide) {
        return nullptr;
    }
    FIBITMAP* bitmap = found->second;
    images.erase(found);
    imageSides.erase(side);
    // With the claim left behind, the next request for this file would wait for an image that no
    // worker is decoding.
    imagesAhead.erase(file);
    return bitmap;
}

std::shared_ptr<ModelData> ImportCache::model(const std::string& path) const {
    const auto found = models.find(path);
    // Models are held weakly: once their last owner lets go, this gives null.
    return found == models.end() ? nullptr : found->second.lock();
}

void ImportCache::keepModel(const std::string& path, const std::shared_ptr<ModelData>& data) {
    models[path] = data;
}

} // namespace scene
} // namespace orvel
