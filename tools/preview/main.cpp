// Model preview: renders model files into a PNG so they can be looked at.
//   lidorra_model_preview <data folder> <out.png> <model.obj>...
//       draws the models together in their own frames, framed automatically, from the
//       front right and from the back left;
//   lidorra_model_preview <data folder> <out.png> --scene <scene file>
//       draws a scene, one view per "view ex ey ez tx ty tz fov" line, with each
//       "model path tx ty tz yawDegrees scale [pitchDegrees]" placed as the game places it.
// Model paths are relative to the data folder.

#include "PreviewModel.h"
#include "PreviewRenderer.h"

#include <FreeImage.h>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

namespace {

constexpr int kViewSize = 512;

struct Placed {
    std::shared_ptr<PreviewModel> model;
    glm::mat4 matrix;
};

struct View {
    glm::vec3 eye;
    glm::vec3 target;
    float fov;
};

void render(const std::string& data, const std::string& out, const std::vector<std::string>& files,
            const std::vector<std::tuple<std::string, glm::mat4>>& placements,
            std::vector<View> views) {
    int width = kViewSize * static_cast<int>(std::max<size_t>(views.size(), 2));
    PreviewRenderer renderer(width, kViewSize, data + "/Models/cubemap/clouds");
    std::vector<Placed> scene;
    scene.reserve(files.size() + placements.size());
    for (const std::string& file : files) {
        scene.push_back({std::make_shared<PreviewModel>(data + "/" + file), glm::mat4(1.0f)});
    }
    for (const auto& [file, matrix] : placements) {
        scene.push_back({std::make_shared<PreviewModel>(data + "/" + file), matrix});
    }
    if (views.empty()) {
        glm::vec3 lo(1e30f), hi(-1e30f);
        for (const Placed& p : scene) {
            lo = glm::min(lo, p.model->boundsMin);
            hi = glm::max(hi, p.model->boundsMax);
        }
        glm::vec3 centre = 0.5f * (lo + hi);
        float radius = 0.5f * glm::length(hi - lo);
        float distance = radius / std::sin(glm::radians(20.0f)) * 1.05f;
        views.push_back(
            {centre + glm::normalize(glm::vec3(0.7f, 0.4f, 1.0f)) * distance, centre, 40.0f});
        views.push_back(
            {centre + glm::normalize(glm::vec3(-1.0f, 0.35f, -0.7f)) * distance, centre, 40.0f});
    }
    int x = 0;
    int viewWidth = width / static_cast<int>(views.size());
    for (const View& v : views) {
        glm::mat4 view = glm::lookAt(v.eye, v.target, glm::vec3(0, 1, 0));
        float near = std::max(0.01f, glm::length(v.eye - v.target) * 0.01f);
        glm::mat4 projection = glm::perspective(
            glm::radians(v.fov), static_cast<float>(viewWidth) / kViewSize, near, 2000.0f);
        renderer.beginView(x, viewWidth, view, projection);
        for (const Placed& p : scene) {
            renderer.draw(*p.model, p.matrix);
        }
        x += viewWidth;
    }
    renderer.save(out);
}

void readScene(const std::string& path, std::vector<std::tuple<std::string, glm::mat4>>& placements,
               std::vector<View>& views) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        if (kind == "view") {
            View v;
            in >> v.eye.x >> v.eye.y >> v.eye.z >> v.target.x >> v.target.y >> v.target.z >> v.fov;
            views.push_back(v);
        } else if (kind == "model") {
            std::string model;
            glm::vec3 t;
            float yaw = 0, scale = 1, pitch = 0;
            in >> model >> t.x >> t.y >> t.z >> yaw >> scale;
            in >> pitch;
            glm::mat4 m = glm::translate(glm::mat4(1.0f), t);
            m = glm::rotate(m, glm::radians(yaw), glm::vec3(0, 1, 0));
            m = glm::rotate(m, glm::radians(pitch), glm::vec3(1, 0, 0));
            placements.emplace_back(model, glm::scale(m, glm::vec3(scale)));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: " << argv[0]
                  << " <data folder> <out.png> (<model.obj>... | --scene <file>)\n";
        return 2;
    }
    FreeImage_Initialise();
    try {
        std::vector<std::string> files;
        std::vector<std::tuple<std::string, glm::mat4>> placements;
        std::vector<View> views;
        if (std::string(argv[3]) == "--scene" && argc > 4) {
            readScene(argv[4], placements, views);
        } else {
            files.assign(argv + 3, argv + argc);
        }
        render(argv[1], argv[2], files, placements, views);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    FreeImage_DeInitialise();
    return 0;
}
