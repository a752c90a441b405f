#include "render/ImportCache.h"

#include <FreeImage.h>
#include <assimp/scene.h>

namespace orvel {
namespace scene {

namespace {
ImportCache* innermost = nullptr; // the game loads on one thread only
} // namespace

ImportCache::ImportCache() : previous(innermost) {
    innermost = this;
}

ImportCache::~ImportCache() {
    innermost = previous;
    for (auto& entry : scenes) {
        delete entry.second;
    }
    for (auto& entry : images) {
        FreeImage_Unload(entry.second);
    }
}

ImportCache* ImportCache::current() {
    return innermost;
}

const aiScene* ImportCache::scene(const std::string& path) const {
    const auto found = scenes.find(path);
    return found == scenes.end() ? nullptr : found->second;
}

void ImportCache::keepScene(const std::string& path, aiScene* scene) {
    scenes.emplace(path, scene);
}

FIBITMAP* ImportCache::image(const std::string& file) const {
    const auto found = images.find(file);
    return found == images.end() ? nullptr : found->second;
}

void ImportCache::keepImage(const std::string& file, FIBITMAP* bitmap) {
    images.emplace(file, bitmap);
}

std::shared_ptr<ModelData> ImportCache::model(const std::string& path) const {
    const auto found = models.find(path);
    return found == models.end() ? nullptr : found->second.lock();
}

void ImportCache::keepModel(const std::string& path, const std::shared_ptr<ModelData>& data) {
    models[path] = data;
}

} // namespace scene
} // namespace orvel
