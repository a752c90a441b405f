// Frame benchmark: builds the real game at 1024 x 768 in a hidden window, starts a game and
// prints the median milliseconds per frame and per pass, the start-up time and the peak
// memory. A floor mode runs the same render targets and passes with one full-screen
// triangle each, so the cost of the game's content shows as the ratio game / floor.
// Then it times the simulation alone: a whole 90-second game in ticks, with no drawing.
// Run from the data folder: ../build/bench/frame_benchmark [frames]

#include "audio/SoundHandler.h"
#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "input/FrameSteps.h"
#include "input/Globals.h"
#include "input/InputHandler.h"
#include "input/KeyCommands.h"
#include "passes/FrameBufferQuad.h"
#include "passes/ShadowMapBuffer.h"
#include "render/Shader.h"
#include "render/ShaderManager.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Times named steps of a frame; glFinish after each so a pass is charged its own GPU work.
class PassTimer {
  public:
    void time(const std::string& name, const std::function<void()>& pass) {
        const Clock::time_point start = Clock::now();
        pass();
        glFinish();
        samples[name].push_back(millisecondsSince(start));
        if (std::find(order.begin(), order.end(), name) == order.end()) {
            order.push_back(name);
        }
    }
    void print(const char* mode) const {
        for (const std::string& name : order) {
            std::printf("%-6s %-22s %8.2f ms\n", mode, name.c_str(), median(samples.at(name)));
        }
    }
    double total(const std::string& name) const { return median(samples.at(name)); }

    std::map<std::string, std::vector<double>> samples;
    std::vector<std::string> order;
};

GLFWwindow* openWindow() {
    if (!glfwInit()) {
        std::printf("no display\n");
        std::exit(1);
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow* window = glfwCreateWindow(kWidth, kHeight, "benchmark", nullptr, nullptr);
    glfwMakeContextCurrent(window);
    glewExperimental = GL_TRUE;
    glewInit();
    glGetError();
    return window;
}

// Ticks of the simulation alone: a new game in which the cat turns and jumps on the start
// ball until the clock runs out (every tick moves it and runs the rules over every object).
void timeTicks(orvel::loop::FrameSteps& frameSteps, orvel::loop::LoopHelper* loop,
               double& ticksPerSecond, double& gameMs) {
    orvel::loop::startGame();
    gameRunning = true;
    InputRecord input;
    input.turnLeft = true;
    input.jump = true;
    const Clock::time_point start = Clock::now();
    int ticks = 0;
    while (!loop->gameState->isOver()) {
        frameSteps.tick(input);
        ++ticks;
    }
    gameMs = millisecondsSince(start);
    ticksPerSecond = ticks / (gameMs / 1000.0);
}

void runGame(GLFWwindow* window, int frames, PassTimer& timer, double& startupMs,
             double& firstStartMs, double& ticksPerSecond, double& gameMs) {
    const Clock::time_point start = Clock::now();
    auto sound = std::make_unique<SoundHandler>();
    auto loop = std::make_unique<orvel::loop::LoopHelper>(window, sound.get());
    auto input = std::make_unique<orvel::loop::InputHandler>(window, loop.get(), sound.get());
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFinish();
    startupMs = millisecondsSince(start);

    // The first S as a player presses it: the key callback starts the game and its music.
    const Clock::time_point press = Clock::now();
    orvel::loop::onKey(window, GLFW_KEY_S, 0, GLFW_PRESS, 0);
    firstStartMs = millisecondsSince(press);
    orvel::loop::FrameSteps frameSteps(input.get(), loop.get());
    const double frameTime = 1.0 / 60.0;
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point frame = Clock::now();
        frameSteps.advance(frameTime);
        timer.time("visible set", [&] { loop->collectVisibleObjects(); });
        timer.time("shadow", [&] { loop->renderShadowPass(); });
        timer.time("scene + overlays", [&] {
            loop->renderScenePass();
            loop->shareSceneDepthWithGlow();
            loop->renderOverlays();
        });
        timer.time("glow", [&] { loop->renderGlow(); });
        timer.time("composite + present", [&] {
            loop->renderComposite();
            glfwSwapBuffers(window);
        });
        timer.samples["frame"].push_back(millisecondsSince(frame));
    }
    timer.order.push_back("frame");
    timeTicks(frameSteps, loop.get(), ticksPerSecond, gameMs);
    input.reset();
    loop.reset();
    sound.reset();
}

// The same targets and passes, each drawing one full-screen triangle.
void runFloor(GLFWwindow* window, int frames, PassTimer& timer) {
    ShaderManager shaders;
    Shader* flat = shaders.getShader("FrameBufferScreen");
    orvel::scene::ShadowMapBuffer shadow(shaders.getShader("DepthBufferDebug"), kWidth, kHeight);
    orvel::scene::FrameBufferQuad scene(flat, kWidth, kHeight);
    orvel::scene::FrameBufferQuad horizontal(shaders.getShader("HorizontalGlowBufferScreen"),
                                             kWidth, kHeight);
    orvel::scene::FrameBufferQuad vertical(shaders.getShader("VerticalGlowBufferScreen"), kWidth,
                                           kHeight);
    orvel::scene::FrameBufferQuad screen(flat, kWidth, kHeight);

    // One triangle that covers the whole target.
    const float triangle[] = {-1.0f, -1.0f, 0.0f,  0.0f, 3.0f, -1.0f,
                              2.0f,  0.0f,  -1.0f, 3.0f, 0.0f, 2.0f};
    GLuint vao = 0;
    GLuint vbo = 0;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof triangle, triangle, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
    auto drawTriangle = [&] {
        glUseProgram(flat->program);
        glBindVertexArray(vao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
    };

    for (int i = 0; i < frames; ++i) {
        const Clock::time_point frame = Clock::now();
        timer.time("shadow", [&] {
            shadow.bindForShadowPass();
            drawTriangle();
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, kWidth, kHeight);
            glCullFace(GL_BACK);
        });
        timer.time("scene + overlays", [&] {
            glBindFramebuffer(GL_FRAMEBUFFER, scene.framebuffer);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            drawTriangle();
        });
        timer.time("glow", [&] {
            for (auto* buffer : {&horizontal, &vertical}) {
                glBindFramebuffer(GL_FRAMEBUFFER, buffer->framebuffer);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                drawTriangle();
            }
        });
        timer.time("composite + present", [&] {
            glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            scene.draw();
            horizontal.draw();
            vertical.draw();
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            screen.draw();
            glfwSwapBuffers(window);
        });
        timer.samples["frame"].push_back(millisecondsSince(frame));
    }
    timer.order.push_back("frame");
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
}

} // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    setenv("ALSOFT_DRIVERS", "null", 0);
    GLFWwindow* window = openWindow();

    PassTimer game;
    double startupMs = 0.0;
    double firstStartMs = 0.0;
    double ticksPerSecond = 0.0;
    double gameMs = 0.0;
    runGame(window, frames, game, startupMs, firstStartMs, ticksPerSecond, gameMs);
    PassTimer floor;
    runFloor(window, frames, floor);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%d frames at %d x %d\n", frames, kWidth, kHeight);
    std::printf("start-up               %8.1f ms\n", startupMs);
    std::printf("first S key            %8.2f ms\n", firstStartMs);
    game.print("game");
    floor.print("floor");
    std::printf("game / floor per frame %8.2f\n", game.total("frame") / floor.total("frame"));
    std::printf("simulation             %8.0f ticks/s (a 90 s game in %.1f ms)\n", ticksPerSecond,
                gameMs);
    std::printf("peak memory            %8.1f MiB\n", usage.ru_maxrss / 1024.0);
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}
