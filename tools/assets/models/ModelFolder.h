#pragma once

#include <string>

namespace assets {

class Image;
class ObjModel;

// One folder of the game's model tree: created on construction, receives the model
// files and texture images written into it. Failures throw std::runtime_error.
class ModelFolder {
  public:
    ModelFolder(const std::string& dataFolder, const std::string& relative);

    const std::string& path() const { return path_; }
    // Writes `image` as `name` (PNG or TGA by extension).
    void saveImage(const std::string& name, const Image& image, bool withAlpha = false) const;
    // Writes `<baseName>.obj` and `<baseName>.mtl`.
    void saveModel(const ObjModel& model, const std::string& baseName) const;

  private:
    std::string path_;
};

} // namespace assets
