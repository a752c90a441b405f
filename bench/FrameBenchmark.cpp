// Frame benchmark: builds the real game in a hidden window and prints the median
// milliseconds per frame and per pass, the start-up time and the peak memory. A floor mode
// runs the same render targets and passes with one full-screen triangle each, so the cost of
// the game's content shows as the ratio game / floor. Without a size it measures 1024 x 768
// and then 640 x 480, each in a block of its own from its "N frames at W x H" line to its
// "game / floor per frame R" line. Then it times the simulation alone: a whole 90-second game
// in ticks, with no drawing.
//
// Each block draws two games. "game" plays a recorded game (tests/replays/win.replay: the cat
// runs the path, the camera follows it, pickups are eaten) with its frames spread evenly over
// the whole recording, as a player's frames are. "still" starts a game and draws it from the
// start screen's view with the cat standing on the start ball: the camera does not move, which
// flatters whatever keeps work from one frame to the next. Each has its ratio to the floor,
// whose frames are drawn half between the two games and half after them.
//
// "CPU per frame" is the main thread's processor time for one game frame, passes timed as
// above. Under a real GPU or llvmpipe it leaves out the driver's other threads; run with
// GALLIUM_NOOP=1 (Mesa's driver that takes every GL call and draws nothing) it is the cost a
// player with a GPU pays on the processor.
//
// With LIDORRA_BENCH_OBJECTS=1 each block also plays the recorded game once more with
// glFinish after every object and lists, per pass, the milliseconds per frame of each model
// file (all its instances summed), the costliest first.
//
// Run from the data folder: ../build/bench/frame_benchmark [frames [width height]]

#include "audio/SoundHandler.h"
#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "input/FrameSteps.h"
#include "input/Globals.h"
#include "input/InputHandler.h"
#include "input/KeyCommands.h"
#include "input/ReplaySteps.h"
#include "passes/FrameBufferQuad.h"
#include "passes/ShadowMapBuffer.h"
#include "platform/GlHeaders.h"
#include "platform/OneHeap.h"
#include "render/Model.h"
#include "render/SceneObject.h"
#include "render/Shader.h"
#include "render/ShaderManager.h"
#include "replay/ReplayFile.h"
#include "world/GamePath.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

// The sizes measured when none is given.
const int kDefaultSizes[][2] = {{1024, 768}, {640, 480}};
const char* const kObjectsVariable = "LIDORRA_BENCH_OBJECTS";

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time of the calling thread, in milliseconds.
double threadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

// The name a drawn object is listed under: its model file without folder and extension.
std::string objectName(const orvel::scene::SceneObject& object) {
    const auto* model = dynamic_cast<const orvel::scene::Model*>(&object);
    if (model == nullptr) {
        return "lamp";
    }
    std::string name = model->data->fileName();
    const std::string::size_type slash = name.find_last_of('/');
    if (slash != std::string::npos) {
        name = name.substr(slash + 1);
    }
    const std::string::size_type dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Milliseconds summed per pass and model name over the frames drawn with it watching.
class ObjectTimer {
  public:
    void watch(orvel::loop::LoopHelper& loop) {
        loop.frame->beforeObjectDraw = [this](const orvel::scene::SceneObject&) {
            glFinish();
            start = Clock::now();
        };
        loop.frame->afterObjectDraw = [this](const orvel::scene::SceneObject& object) {
            glFinish();
            const std::string name = objectName(object);
            Entry& entry = totals[{pass, name}];
            entry.milliseconds += millisecondsSince(start);
            ++entry.draws;
        };
    }
    void print(int frames) const {
        std::vector<std::pair<std::pair<std::string, std::string>, Entry>> rows(totals.begin(),
                                                                                totals.end());
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return a.first.first != b.first.first ? a.first.first < b.first.first
                                                  : a.second.milliseconds > b.second.milliseconds;
        });
        for (const auto& row : rows) {
            std::printf("object %-20s %-16s %8.2f ms %5.1f draws\n", row.first.first.c_str(),
                        row.first.second.c_str(), row.second.milliseconds / frames,
                        static_cast<double>(row.second.draws) / frames);
        }
    }

    std::string pass; // the pass now drawn
  private:
    struct Entry {
        double milliseconds = 0.0;
        int draws = 0;
    };
    Clock::time_point start;
    std::map<std::pair<std::string, std::string>, Entry> totals;
};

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

GLFWwindow* openWindow(int width, int height) {
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow* window = glfwCreateWindow(width, height, "benchmark", nullptr, nullptr);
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

// What one block measures of the game besides its passes.
struct GameFigures {
    double startupMs = 0.0;
    double firstStartMs = 0.0;
    double cpuPerFrameMs = 0.0;      // the recorded game
    double stillCpuPerFrameMs = 0.0; // the still camera
    double ticksPerSecond = 0.0;
    double gameMs = 0.0;
};

// Draws one frame's passes, timed by `timer` (and by object when `objects` is given).
void drawFrame(GLFWwindow* window, orvel::loop::LoopHelper& loop, PassTimer& timer,
               ObjectTimer* objects) {
    const auto pass = [&](const char* name, const std::function<void()>& steps) {
        if (objects != nullptr) {
            objects->pass = name;
        }
        timer.time(name, steps);
    };
    pass("visible set", [&] { loop.collectVisibleObjects(); });
    pass("shadow", [&] { loop.renderShadowPass(); });
    pass("scene + overlays", [&] {
        loop.renderScenePass();
        loop.shareSceneDepthWithGlow();
        loop.renderOverlays();
    });
    pass("glow", [&] { loop.renderGlow(); });
    pass("composite + present", [&] {
        loop.renderComposite();
        glfwSwapBuffers(window);
    });
}

// The game as the entry point builds it, with its sound and input.
struct Game {
    Game(GLFWwindow* window, unsigned int seed)
        : sound(std::make_unique<SoundHandler>()),
          loop(std::make_unique<orvel::loop::LoopHelper>(window, sound.get(), seed)),
          input(std::make_unique<orvel::loop::InputHandler>(window, loop.get(), sound.get())) {
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
    }
    ~Game() {
        steps.reset();
        input.reset();
        loop.reset();
        sound.reset();
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    std::unique_ptr<SoundHandler> sound;
    std::unique_ptr<orvel::loop::LoopHelper> loop;
    std::unique_ptr<orvel::loop::InputHandler> input;
    std::unique_ptr<orvel::loop::FrameSteps> steps;
    double frameTime = 1.0 / 60.0; // game seconds each frame advances
};

// Draws `frames` frames of `game`, each advanced by its frame time first; returns the median
// processor time of the main thread per frame.
double timeFrames(GLFWwindow* window, Game& game, int frames, PassTimer& timer) {
    std::vector<double> cpu;
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point frame = Clock::now();
        const double cpuStart = threadCpuMilliseconds();
        game.steps->advance(game.frameTime);
        drawFrame(window, *game.loop, timer, nullptr);
        cpu.push_back(threadCpuMilliseconds() - cpuStart);
        timer.samples["frame"].push_back(millisecondsSince(frame));
    }
    timer.order.push_back("frame");
    return median(cpu);
}

// The recorded game the benchmark plays, read once.
const ReplayFile& recordedGame() {
    static const ReplayFile replay = [] {
        std::string fault;
        std::optional<ReplayFile> loaded = ReplayFile::load(LIDORRA_BENCH_REPLAY, fault);
        if (!loaded) {
            std::printf("%s\n", fault.c_str());
            std::exit(1);
        }
        return std::move(*loaded);
    }();
    return replay;
}

// The recorded game, built afresh and set to cover the whole recording in `frames` frames.
std::unique_ptr<Game> replayedGame(GLFWwindow* window, int frames) {
    const ReplayFile& replay = recordedGame();
    auto game = std::make_unique<Game>(window, replay.seed);
    game->loop->keepNoResults();
    game->steps = std::make_unique<orvel::loop::ReplaySteps>(
        game->input.get(), game->loop.get(), &replay, LIDORRA_BENCH_REPLAY, nullptr);
    // Never more than a frame may advance, so no tick of the recording is dropped.
    game->frameTime = std::min(static_cast<double>(replay.end.tick) /
                                   orvel::loop::FrameSteps::kTicksPerSecond / frames,
                               orvel::loop::FrameSteps::kMaxFrameGameTime);
    return game;
}

// The still camera: the start screen's game, started by the first S as a player presses it
// (the key callback starts the game and its music), then left standing on the start ball.
// Its construction and first S are the block's start-up figures.
std::unique_ptr<Game> stillGame(GLFWwindow* window, GameFigures& figures) {
    const Clock::time_point start = Clock::now();
    auto game = std::make_unique<Game>(window, GamePath::layoutSeed());
    glFinish();
    figures.startupMs = millisecondsSince(start);

    const Clock::time_point press = Clock::now();
    orvel::loop::onKey(window, GLFW_KEY_S, 0, GLFW_PRESS, 0);
    figures.firstStartMs = millisecondsSince(press);
    game->steps = std::make_unique<orvel::loop::FrameSteps>(game->input.get(), game->loop.get());
    return game;
}

// Plays the recorded game again with every object timed, and lists the objects.
void timeObjects(GLFWwindow* window, int frames) {
    std::unique_ptr<Game> game = replayedGame(window, frames);
    ObjectTimer objectTimer;
    objectTimer.watch(*game->loop);
    PassTimer unused;
    for (int i = 0; i < frames; ++i) {
        game->steps->advance(game->frameTime);
        drawFrame(window, *game->loop, unused, &objectTimer);
    }
    game->loop->frame->beforeObjectDraw = nullptr;
    game->loop->frame->afterObjectDraw = nullptr;
    objectTimer.print(frames);
}

// Both games of a block, timed into `replayed` and `still`, with `between` run between them;
// then, when `simulate` is set, the simulation alone.
void runGames(GLFWwindow* window, int frames, bool simulate, PassTimer& replayed, PassTimer& still,
              GameFigures& figures, const std::function<void()>& between) {
    {
        std::unique_ptr<Game> game = stillGame(window, figures);
        figures.stillCpuPerFrameMs = timeFrames(window, *game, frames, still);
        if (simulate) {
            timeTicks(*game->steps, game->loop.get(), figures.ticksPerSecond, figures.gameMs);
        }
    }
    between();
    {
        std::unique_ptr<Game> game = replayedGame(window, frames);
        figures.cpuPerFrameMs = timeFrames(window, *game, frames, replayed);
        // A game that left its recording would be timed on frames no player saw.
        const auto& steps = dynamic_cast<const orvel::loop::ReplaySteps&>(*game->steps);
        if (!steps.divergence().empty()) {
            std::printf("%s\n", steps.divergence().c_str());
        }
    }
    const char* objects = std::getenv(kObjectsVariable);
    if (objects != nullptr && std::string(objects) == "1") {
        timeObjects(window, frames);
    }
}

// The same targets and passes, each drawing one full-screen triangle.
void runFloor(GLFWwindow* window, int frames, int width, int height, PassTimer& timer) {
    ShaderManager shaders;
    Shader* flat = shaders.getShader("FrameBufferScreen");
    orvel::scene::ShadowMapBuffer shadow(shaders.getShader("DepthBufferDebug"), width, height);
    orvel::scene::FrameBufferQuad scene(flat, width, height);
    orvel::scene::FrameBufferQuad horizontal(shaders.getShader("HorizontalGlowBufferScreen"), width,
                                             height);
    orvel::scene::FrameBufferQuad vertical(shaders.getShader("VerticalGlowBufferScreen"), width,
                                           height);
    orvel::scene::FrameBufferQuad screen(flat, width, height);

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
            glViewport(0, 0, width, height);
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
    if (std::find(timer.order.begin(), timer.order.end(), "frame") == timer.order.end()) {
        timer.order.push_back("frame");
    }
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
}

// One block: both games and the floor at `width` x `height`, printed from its size line to its
// ratio line.
void measure(int frames, int width, int height, bool simulate, GameFigures& figures) {
    GLFWwindow* window = openWindow(width, height);
    std::printf("%d frames at %d x %d\n", frames, width, height);
    std::fflush(stdout);
    PassTimer game;
    PassTimer still;
    // Half the floor's frames between the two games and half after them: a machine that
    // slows down or speeds up during the block moves both sides of the ratios alike. The
    // still game comes first, so start-up is still measured on a fresh process.
    PassTimer floor;
    runGames(window, frames, simulate, game, still, figures,
             [&] { runFloor(window, frames / 2, width, height, floor); });
    runFloor(window, frames - frames / 2, width, height, floor);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("start-up               %8.1f ms\n", figures.startupMs);
    std::printf("first S key            %8.2f ms\n", figures.firstStartMs);
    game.print("game");
    std::printf("game   CPU per frame          %8.2f ms (main thread)\n", figures.cpuPerFrameMs);
    still.print("still");
    std::printf("still  CPU per frame          %8.2f ms (main thread)\n",
                figures.stillCpuPerFrameMs);
    floor.print("floor");
    std::printf("peak memory            %8.1f MiB (so far in this run)\n",
                usage.ru_maxrss / 1024.0);
    std::printf("still / floor per frame %7.2f\n", still.total("frame") / floor.total("frame"));
    std::printf("game / floor per frame %8.2f\n", game.total("frame") / floor.total("frame"));
    std::fflush(stdout);
    glfwDestroyWindow(window);
}

} // namespace

int main(int argc, char** argv) {
    // As the game does, first of all.
    platform::useOneHeap();
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    std::vector<std::pair<int, int>> sizes;
    if (argc > 3) {
        sizes.emplace_back(std::max(1, std::atoi(argv[2])), std::max(1, std::atoi(argv[3])));
    } else {
        for (const auto& size : kDefaultSizes) {
            sizes.emplace_back(size[0], size[1]);
        }
    }
    setenv("ALSOFT_DRIVERS", "null", 0);
    if (!glfwInit()) {
        std::printf("no display\n");
        return 1;
    }
    GameFigures figures;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        measure(frames, sizes[i].first, sizes[i].second, i == 0, figures);
    }
    std::printf("simulation             %8.0f ticks/s (a 90 s game in %.1f ms)\n",
                figures.ticksPerSecond, figures.gameMs);
    glfwTerminate();
    return 0;
}
