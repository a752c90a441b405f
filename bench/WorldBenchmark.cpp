// Times building the pool world (every model file, texture and mipmap of the generated
// content) in a hidden window, as the game does at start. Prints figures; asserts nothing.
//
// Usage: world_benchmark [repetitions] (default 5). Run under a display (xvfb-run -a).

#include "platform/GlHeaders.h"
#include "render/ShaderManager.h"
#include "world/World.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// Stand-in programs for when the game's GLSL is not in the data folder: same attribute
// locations, so the meshes set up exactly as with the real ones.
const char* const kStandInVertex = "#version 330 core\n"
                                   "layout(location = 0) in vec3 position;\n"
                                   "layout(location = 1) in vec3 normal;\n"
                                   "layout(location = 2) in vec2 texCoords;\n"
                                   "layout(location = 3) in vec3 tangent;\n"
                                   "uniform mat4 model;\n"
                                   "out vec3 shade;\n"
                                   "void main() {\n"
                                   "    shade = normal + tangent + vec3(texCoords, 0.0);\n"
                                   "    gl_Position = model * vec4(position, 1.0);\n"
                                   "}\n";
// Outputs the shade that the vertex stage sums from normal, tangent and texCoords, which keeps
// those attributes active in the linked program.
const char* const kStandInFragment = "#version 330 core\n"
                                     "in vec3 shade;\n"
                                     "out vec4 color;\n"
                                     "void main() { color = vec4(shade, 1.0); }\n";

// The duration is held as a double, so fractions survive: 1500 microseconds give 1.5.
double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A working folder with the generated Models and the game's programs (or stand-ins).
// Returns false when the generated models are missing.
bool prepareFolder(const fs::path& work, bool& realPrograms) {
    const fs::path data(LIDORRA_DATA_DIR);
    // One model file stands for the whole generated set. It is looked for before anything is
    // created, so a false return leaves no folder behind.
    if (!fs::exists(data / "Models" / "cat" / "body.obj")) {
        return false;
    }
    fs::create_directories(work);
    // Linked, not copied: the final remove_all deletes the link and leaves the generated models
    // alone.
    fs::create_directory_symlink(data / "Models", work / "Models");
    realPrograms = true;
    for (const char* name : ShaderManager::kShaderNames) {
        realPrograms = realPrograms && fs::exists(data / "Shader" / (std::string(name) + ".vert"));
    }
    if (realPrograms) {
        fs::create_directory_symlink(data / "Shader", work / "Shader");
        return true;
    }
    fs::create_directories(work / "Shader");
    for (const char* name : ShaderManager::kShaderNames) {
        // Each temporary stream closes at the end of its statement, so the sources are complete on
        // disk before ShaderManager is made.
        std::ofstream(work / "Shader" / (std::string(name) + ".vert")) << kStandInVertex;
        std::ofstream(work / "Shader" / (std::string(name) + ".frag")) << kStandInFragment;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is no number, so "abc" or "-3" means one run. At least one run is
    // needed for front(), back() and the medians below.
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // The process id keeps benchmarks running at the same time out of each other's folder.
    const fs::path work =
        fs::temp_directory_path() / ("world-benchmark-" + std::to_string(getpid()));
    bool realPrograms = false;
    if (!prepareFolder(work, realPrograms)) {
        std::printf("no generated models in %s/Models: build the assets first\n", LIDORRA_DATA_DIR);
        return 1;
    }
    // ShaderManager and World are given no path here, so the switch comes before either is made.
    fs::current_path(work);

    if (!glfwInit()) {
        std::printf("could not initialise GLFW (no display?)\n");
        return 1;
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow* window = glfwCreateWindow(64, 64, "world benchmark", nullptr, nullptr);
    if (window == nullptr) {
        std::printf("could not create a 3.3 core context\n");
        return 1;
    }
    // GLEW looks up its functions through the current context, so this precedes glewInit.
    glfwMakeContextCurrent(window);
    glewExperimental = GL_TRUE;
    glewInit();

    // The programs are built once and timed apart; every world below shares them, so their cost
    // stays out of the build figures.
    Clock::time_point start = Clock::now();
    auto shaders = std::make_unique<ShaderManager>();
    const double programsMs = millisecondsSince(start);

    std::vector<double> buildMs;
    std::vector<double> teardownMs;
    size_t objects = 0;
    for (int i = 0; i < repetitions; ++i) {
        start = Clock::now();
        auto world = std::make_unique<World>(shaders.get());
        glFinish(); // uploads and mipmaps are done, not just queued
        buildMs.push_back(millisecondsSince(start));
        // Read before the reset below destroys the world; the last run's count is the one printed.
        objects = world->objects.size();
        start = Clock::now();
        world.reset();
        teardownMs.push_back(millisecondsSince(start));
    }
    // GL objects must be released while their context exists, so the programs go before the
    // window. The worlds that pointed to them are already gone.
    shaders.reset();
    glfwDestroyWindow(window);
    glfwTerminate();
    // Steps out of the work folder before deleting it.
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(work);

    // Sorted so that the ends are min and max and the middle is the median: index 2 of 5 runs, or
    // the upper middle one of 4.
    std::sort(buildMs.begin(), buildMs.end());
    std::sort(teardownMs.begin(), teardownMs.end());
    std::printf("renderer: %s\n", realPrograms ? "game programs" : "stand-in programs");
    std::printf("objects: %zu\n", objects);
    std::printf("shader registry: %.1f ms\n", programsMs);
    std::printf("world build over %d runs: min %.1f ms, median %.1f ms, max %.1f ms\n", repetitions,
                buildMs.front(), buildMs[buildMs.size() / 2], buildMs.back());
    std::printf("world teardown median: %.1f ms\n", teardownMs[teardownMs.size() / 2]);
    return 0;
}
