/*
 * Creates one output folder below the data folder and turns a false result from the image or model
 * writer into an exception naming the target file.
 */
#include "ModelFolder.h"

#include "Image.h"
#include "ObjModel.h"

#include <filesystem>
#include <stdexcept>

namespace assets {

ModelFolder::ModelFolder(const std::string& dataFolder, const std::string& relative)
    : path_(dataFolder + "/" + relative) {
    // Makes missing parents too and accepts an existing folder, so several generators can share
    // one.
    std::filesystem::create_directories(path_);
}

void ModelFolder::saveImage(const std::string& name, const Image& image, bool withAlpha) const {
    if (!image.save(path_ + "/" + name, withAlpha)) {
        throw std::runtime_error("cannot write " + path_ + "/" + name);
    }
}

void ModelFolder::saveModel(const ObjModel& model, const std::string& baseName) const {
    if (!model.write(path_, baseName)) {
        throw std::runtime_error("cannot write " + path_ + "/" + baseName + ".obj");
    }
}

} // namespace assets
