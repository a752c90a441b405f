// The loop coordinator on the whole game: what one frame (a step and the update) changes in
// each phase of a game (waiting, playing, paused, ending), and the matrices and uniforms it
// leaves in the programs.

#include "GameFixture.h"
#include "Near.h"

#include "TempDir.h"
#include "game/GameState.h"
#include "game/LoopHelper.h"
#include "input/Globals.h"
#include "input/InputHandler.h"
#include "input/KeyCommands.h"
#include "platform/GlHeaders.h"
#include "render/Angles.h"
#include "render/Light.h"
#include "render/Model.h"
#include "render/ObjectType.h"
#include "render/RotationAxis.h"
#include "render/ShaderManager.h"
#include "render/TextureUnits.h"
#include "replay/BestTime.h"
#include "settings/Settings.h"
#include "view/Camera.h"
#include "view/PromptLines.h"
#include "view/StatusMessage.h"
#include "world/Hero.h"
#include "world/World.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <iterator>
#include <map>
#include <set>
#include <vector>

namespace {

using orvel::scene::SceneObject;

using orvel::scene::kDegreesToRadians;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

bool spins(const SceneObject* object) {
    const int type = object->objectType;
    return type == Mouse || type == GreenMouse || type == Heart || type == Clock;
}

glm::vec3 positionOf(const SceneObject* object) {
    return glm::vec3(object->modelMatrix[3]);
}

using support::near;

class LoopHelperTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        build(false);
        world = loop->world;
        state = loop->gameState;
        body = world->hero->body;
    }

    void press(int key) { orvel::loop::onKey(context->window, key, 0, GLFW_PRESS, 0); }
    // The coordinator's share of a frame that is a single step of `seconds`.
    void advance(float seconds) {
        loop->step(seconds);
        loop->update(seconds);
    }

    SceneObject* first(int type, int skip = 0) {
        for (SceneObject* object : world->objects) {
            if (object->objectType == type && skip-- == 0) {
                return object;
            }
        }
        ADD_FAILURE() << "no object of type " << type;
        return nullptr;
    }
    bool visible(const SceneObject* object) const {
        return std::find(loop->visibleObjects.begin(), loop->visibleObjects.end(), object) !=
               loop->visibleObjects.end();
    }
    void placeHero(glm::vec3 position) { body->modelMatrix[3] = glm::vec4(position, 1.0f); }
    // The next frame draws `line` over the scene.
    bool shows(const std::string& line) const {
        const std::vector<orvel::scene::PlacedLine> lines = loop->overlayLines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const orvel::scene::PlacedLine& p) { return p.text == line; });
    }
    // A point on the water that nothing stands on or near.
    glm::vec3 openWater() {
        for (float z = -20.0f; z <= 20.0f; z += 0.5f) {
            for (float x = -20.0f; x <= 20.0f; x += 0.5f) {
                const glm::vec3 p(x, 0.0f, z);
                const bool clear =
                    std::none_of(world->objects.begin(), world->objects.end(), [&](auto* o) {
                        const bool matters = o->objectType == Solid || spins(o);
                        return matters &&
                               glm::length(positionOf(o) - p) < o->radius + body->radius + 0.5f;
                    });
                if (clear) {
                    return p;
                }
            }
        }
        ADD_FAILURE() << "no open water";
        return glm::vec3(0.0f);
    }
    // Every object's placement, to see what a step moved.
    std::map<SceneObject*, glm::mat4> placements() const {
        std::map<SceneObject*, glm::mat4> result;
        for (SceneObject* object : world->savedObjects) {
            result[object] = object->modelMatrix;
        }
        return result;
    }
    glm::vec3 cameraPosition() const { return glm::vec3(loop->camera->cameraMatrix[3]); }

    GLint location(const std::string& program, const char* name) {
        return glGetUniformLocation(loop->shaderManager->getShader(program)->program, name);
    }
    glm::mat4 matrixOf(const std::string& program, const char* name) {
        glm::mat4 value(0.0f);
        glGetUniformfv(loop->shaderManager->getShader(program)->program, location(program, name),
                       glm::value_ptr(value));
        return value;
    }
    glm::vec3 vectorOf(const std::string& program, const char* name) {
        glm::vec3 value(0.0f);
        glGetUniformfv(loop->shaderManager->getShader(program)->program, location(program, name),
                       glm::value_ptr(value));
        return value;
    }
    float floatOf(const std::string& program, const char* name) {
        float value = 0.0f;
        glGetUniformfv(loop->shaderManager->getShader(program)->program, location(program, name),
                       &value);
        return value;
    }
    GLint intOf(const std::string& program, const char* name) {
        GLint value = -1;
        glGetUniformiv(loop->shaderManager->getShader(program)->program, location(program, name),
                       &value);
        return value;
    }
    glm::mat4 expectedLightSpace() const {
        const glm::vec3 lamp(world->lamp->modelMatrix[3]);
        return glm::ortho(-80.0f, 80.0f, -80.0f, 80.0f, -5.0f, 80.0f) *
               glm::lookAt(lamp, glm::vec3(0.0f), kUp);
    }

    World* world = nullptr;
    GameState* state = nullptr;
    orvel::scene::Model* body = nullptr;
};

// A program of our own in the registry that declares every common uniform, so that the
// values sent to programs that use only some of them can be read back as well.
class LoopUniformsTest : public LoopHelperTest {
  protected:
    static constexpr const char* kProbe = "UniformProbe";

    void SetUp() override {
        LoopHelperTest::SetUp();
        folder.write("probe.vert", R"(#version 330 core
layout (location = 0) in vec3 position;
uniform mat4 proj;
uniform mat4 view_proj;
uniform mat4 view;
uniform vec3 cameraPos;
uniform vec3 eyeDir;
uniform mat4 lightSpaceMatrix;
uniform vec3 lightPos;
uniform vec3 lightDir;
uniform vec3 lightColor;
uniform float time;
out vec3 tint;
void main() {
    tint = cameraPos + eyeDir + lightPos + lightDir + lightColor + vec3(time);
    gl_Position = proj * view_proj * view * lightSpaceMatrix * vec4(position, 1.0);
}
)");
        folder.write("probe.frag", R"(#version 330 core
in vec3 tint;
uniform sampler2D shadowMap;
out vec4 colour;
void main() { colour = texture(shadowMap, tint.xy); }
)");
        loop->shaderManager->shaders[kProbe] = new Shader((folder.path / "probe.vert").string(),
                                                          (folder.path / "probe.frag").string());
    }

    TempDir folder;
};

} // namespace

TEST_F(LoopHelperTest, BeforeTheFirstStartAnUpdateChangesNothing) {
    loop->collectVisibleObjects();
    loop->statusMessage->show("Wire Frame Enabled");
    const auto before = placements();
    const glm::mat4 view = loop->view;
    const glm::mat4 cameraView = loop->camera->viewMatrix;
    const float waterTime = floatOf("Water", "time");

    for (bool paused : {false, true}) {
        loop->paused = paused;
        advance(0.5f);
        advance(0.5f);
        EXPECT_DOUBLE_EQ(state->timeLeft, 90.0);
        EXPECT_DOUBLE_EQ(loop->statusMessage->secondsLeft, StatusMessage::kDisplaySeconds);
        EXPECT_EQ(loop->fps, 0);
        EXPECT_FALSE(loop->started);
        EXPECT_EQ(placements(), before) << "something turned or moved";
        EXPECT_EQ(loop->view, view);
        EXPECT_EQ(loop->camera->viewMatrix, cameraView);
        EXPECT_EQ(floatOf("Water", "time"), waterTime);
    }
}

TEST_F(LoopHelperTest, PauseStopsTheCountdownAndTheMessageUntilResumed) {
    press(GLFW_KEY_S);
    loop->frustumCulling = false; // every pickup turns while the game runs
    loop->collectVisibleObjects();
    SceneObject* mouse = first(Mouse);
    loop->statusMessage->show("Mip Map Quality NEAREST");
    advance(0.25f);
    EXPECT_DOUBLE_EQ(state->timeLeft, 89.75);
    EXPECT_DOUBLE_EQ(loop->statusMessage->secondsLeft, 2.75);

    press(GLFW_KEY_P);
    ASSERT_TRUE(loop->paused);
    const auto before = placements();
    const float waterTime = floatOf("Water", "time");
    const glm::mat4 view = loop->view;
    for (int i = 0; i < 4; ++i) {
        advance(0.25f);
    }
    EXPECT_DOUBLE_EQ(state->timeLeft, 89.75);
    EXPECT_DOUBLE_EQ(loop->statusMessage->secondsLeft, 2.75);
    EXPECT_EQ(placements(), before) << "something turned while paused";
    EXPECT_EQ(floatOf("Water", "time"), waterTime) << "the water moves while paused";
    EXPECT_EQ(loop->view, view);
    EXPECT_TRUE(loop->started);

    press(GLFW_KEY_P);
    ASSERT_FALSE(loop->paused);
    advance(0.25f);
    EXPECT_DOUBLE_EQ(state->timeLeft, 89.5);
    EXPECT_DOUBLE_EQ(loop->statusMessage->secondsLeft, 2.5);
    EXPECT_NE(mouse->modelMatrix, before.at(mouse)) << "the mouse does not turn after resuming";
    EXPECT_GT(floatOf("Water", "time"), waterTime);
}

TEST_F(LoopHelperTest, FramesPerSecondAreTheWholeRateOfTheLastRunningStep) {
    press(GLFW_KEY_S);
    const std::pair<float, int> cases[] = {
        {0.25f, 4}, {0.02f, 50}, {0.3f, 3}, // 3.33 truncated
        {0.0f, 3},                          // no rate from an empty frame: the last one stays
        {1.5f, 0},
    };
    for (const auto& c : cases) {
        advance(c.first);
        EXPECT_EQ(loop->fps, c.second) << c.first;
    }
    press(GLFW_KEY_P);
    advance(0.1f);
    EXPECT_EQ(loop->fps, 0) << "the rate changes while paused";
}

TEST_F(LoopHelperTest, OnlyObjectsDrawnLastFrameTurnUnlessCullingIsOff) {
    press(GLFW_KEY_S);
    advance(0.0f); // the camera behind the hero
    // One mouse far behind the camera, where culling drops it.
    SceneObject* hidden = first(Mouse, 1);
    const glm::vec3 back = glm::normalize(cameraPosition() - loop->camera->target);
    hidden->modelMatrix[3] = glm::vec4(cameraPosition() + 30.0f * back, 1.0f);

    struct Case {
        bool culling;
        bool hiddenTurns;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.culling ? "culling on" : "culling off");
        if (loop->frustumCulling != c.culling) {
            press(GLFW_KEY_F8);
        }
        ASSERT_EQ(loop->frustumCulling, c.culling);
        loop->collectVisibleObjects();
        EXPECT_EQ(visible(hidden), !c.culling);
        const auto before = placements();
        advance(0.5f); // 22.5 degrees for every spinning object that turns
        int turned = 0;
        for (SceneObject* object : world->objects) {
            const bool turns = spins(object) && visible(object);
            const glm::mat4 expected =
                turns ? glm::rotate(before.at(object), 22.5f * kDegreesToRadians, kUp)
                      : before.at(object);
            EXPECT_TRUE(near(object->modelMatrix, expected))
                << "object type " << object->objectType;
            turned += turns ? 1 : 0;
        }
        EXPECT_EQ(positionOf(hidden), glm::vec3(before.at(hidden)[3]));
        EXPECT_EQ(hidden->modelMatrix != before.at(hidden), c.hiddenTurns);
        EXPECT_GE(turned, c.culling ? 1 : 18);
    }
}

TEST_F(LoopHelperTest, CatchingTheLastMouseEndsTheGameAndTurnsTheCat) {
    press(GLFW_KEY_S);
    ASSERT_TRUE(loop->camera->attached);
    state->miceLeft = 1;
    placeHero(positionOf(first(Mouse)));
    const glm::mat4 bodyBefore = body->modelMatrix;
    const glm::mat4 tailBefore = world->hero->tail->modelMatrix;

    advance(0.01f);
    EXPECT_EQ(state->miceLeft, 0);
    EXPECT_FALSE(loop->started);
    EXPECT_FALSE(loop->camera->attached);
    EXPECT_TRUE(near(body->modelMatrix, glm::rotate(bodyBefore, glm::radians(180.0f), kUp)));
    EXPECT_EQ(world->hero->tail->modelMatrix, tailBefore) << "the tail turned with the body";

    // The next frame is an ordinary wait: no second turn, the camera stays detached.
    const glm::mat4 bodyAfter = body->modelMatrix;
    advance(0.01f);
    EXPECT_EQ(body->modelMatrix, bodyAfter);
    EXPECT_FALSE(loop->camera->attached);
}

TEST_F(LoopHelperTest, AWonGameKeepsItsTimeLeftWhenItBeatsTheBest) {
    TempDir data;
    const std::string file = (data.path / "best-time").string();
    loop->results->bestTime = std::make_unique<BestTime>(file);
    // Each game: the time left when the last mouse is caught, whether it was lost in that
    // same step, the best kept afterwards and whether the end says it is a new best.
    const struct {
        double timeLeft;
        bool fallsToo;
        std::optional<double> kept;
        bool newBest;
    } games[] = {{30.5, false, 30.5, true},
                 {70.25, true, 30.5, false},
                 {20.0, false, 30.5, false},
                 {60.0, false, 60.0, true}};
    for (const auto& g : games) {
        press(GLFW_KEY_S);
        state->miceLeft = 1;
        placeHero(positionOf(first(Mouse)));
        state->timeLeft = g.timeLeft + 0.01;
        state->fellIntoWater = g.fallsToo;
        advance(0.01f);
        ASSERT_FALSE(loop->started) << g.timeLeft;
        EXPECT_EQ(BestTime(file).best(), g.kept) << g.timeLeft;
        // A win reads so on the screen, with the time left as it ended.
        EXPECT_EQ(shows("YOU WON!"), !g.fallsToo) << g.timeLeft;
        EXPECT_EQ(shows(PromptLines::timeLeftLine(state->timeLeft)), !g.fallsToo) << g.timeLeft;
        EXPECT_EQ(shows("New best time!"), g.newBest) << g.timeLeft;
    }
}

TEST_F(LoopHelperTest, WithHarmfulMiceMarkedTouchingOneSaysSoInWords) {
    Settings settings;
    loop->useSettings(&settings, ""); // kept nowhere
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "marked" : "unmarked");
        settings.markHarmfulMice = marked;
        loop->applySettings();
        loop->statusMessage->secondsLeft = 0.0;
        loop->statusMessage->message.clear();
        press(GLFW_KEY_S);
        placeHero(positionOf(first(GreenMouse)));
        advance(0.01f);
        EXPECT_EQ(state->lives, GameState::kStartLives - 1);
        EXPECT_EQ(loop->statusMessage->message, marked ? "Green mouse: a life lost" : "");
        EXPECT_EQ(loop->statusMessage->secondsLeft > 0.0, marked);
        state->lives = 0; // ends this game, so S starts the next
        advance(0.01f);
        ASSERT_FALSE(loop->started);
    }
}

TEST_F(LoopHelperTest, LosingEndsTheGameWithoutTurningTheCatAndSaysWhyUntilTheNext) {
    struct Case {
        const char* how;
        std::function<void()> arrange;
        const char* cause;
    };
    const Case cases[] = {
        {"time", [&] { state->timeLeft = 0.005; }, "Time is up"},
        {"lives",
         [&] {
             state->lives = 1;
             placeHero(positionOf(first(GreenMouse)));
         },
         "No lives left"},
        {"water", [&] { placeHero(openWater()); }, "The cat fell into the water"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        press(GLFW_KEY_S);
        ASSERT_TRUE(loop->started);
        c.arrange();
        const glm::mat4 bodyBefore = body->modelMatrix;
        advance(0.01f);
        EXPECT_TRUE(state->isOver());
        EXPECT_GT(state->miceLeft, 0);
        EXPECT_FALSE(loop->started);
        EXPECT_FALSE(loop->camera->attached);
        EXPECT_EQ(body->modelMatrix, bodyBefore);
        // The end stays on screen with its cause, whatever time passes, until S.
        advance(5.0f);
        EXPECT_TRUE(shows("GAME OVER"));
        EXPECT_TRUE(shows(c.cause));
        press(GLFW_KEY_S);
        ASSERT_TRUE(loop->started);
        EXPECT_FALSE(shows("GAME OVER")) << "the last game's end in the first frame of the next";
        EXPECT_FALSE(shows(c.cause));
        state->lives = 0; // ends this game, so S starts the next
        advance(0.01f);
        ASSERT_FALSE(loop->started);
    }
}

TEST_F(LoopUniformsTest, EveryProgramReceivesTheCommonSet) {
    press(GLFW_KEY_S);
    const double clockBefore = glfwGetTime();
    advance(0.02f);
    const double clockAfter = glfwGetTime();

    const orvel::scene::Camera* camera = loop->camera;
    const glm::vec3 position = cameraPosition();
    const glm::mat4 expectedView = camera->viewMatrix;
    const glm::mat4 viewProjection = loop->projection * expectedView;
    const glm::vec3 lamp(world->lamp->modelMatrix[3]);
    EXPECT_EQ(loop->view, expectedView);
    EXPECT_TRUE(near(loop->viewProjection, viewProjection));
    EXPECT_TRUE(near(loop->lightSpaceMatrix, expectedLightSpace()));

    // "view" goes up as the camera-to-world transform, with the camera where it stands.
    const glm::mat4 cameraToWorld = matrixOf(kProbe, "view");
    EXPECT_TRUE(near(cameraToWorld, glm::inverse(expectedView)));
    EXPECT_TRUE(near(glm::vec3(cameraToWorld[3]), position));
    // "eyeDir" is not normalised: its length is the camera's distance from the hero.
    const glm::vec3 eye = vectorOf(kProbe, "eyeDir");
    EXPECT_TRUE(near(eye, position - camera->target));
    EXPECT_GT(glm::length(eye), 10.0f);
    EXPECT_TRUE(near(matrixOf(kProbe, "proj"), loop->projection));
    EXPECT_TRUE(near(vectorOf(kProbe, "lightPos"), lamp));
    EXPECT_TRUE(near(vectorOf(kProbe, "lightDir"), world->lamp->lightDirection));
    EXPECT_TRUE(near(vectorOf(kProbe, "lightColor"), glm::vec3(1.0f)));
    EXPECT_EQ(floatOf(kProbe, "time"), 0.0f) << "only the water gets the clock";

    // Each program holds the values of the names it declares.
    int checked = 0;
    for (const auto& entry : loop->shaderManager->shaders) {
        const std::string& name = entry.first;
        SCOPED_TRACE(name);
        if (location(name, "view_proj") >= 0 && name != "SkyBox") {
            EXPECT_TRUE(near(matrixOf(name, "view_proj"), viewProjection));
            ++checked;
        }
        if (location(name, "lightSpaceMatrix") >= 0) {
            EXPECT_TRUE(near(matrixOf(name, "lightSpaceMatrix"), expectedLightSpace()));
            ++checked;
        }
        if (location(name, "cameraPos") >= 0) {
            EXPECT_TRUE(near(vectorOf(name, "cameraPos"), position));
            ++checked;
        }
        if (location(name, "shadowMap") >= 0) {
            EXPECT_EQ(intOf(name, "shadowMap"), orvel::scene::unit::kShadowMap);
            ++checked;
        }
    }
    EXPECT_GE(checked, 25);

    // The water's clock runs ten times as fast as GLFW's.
    const float time = floatOf("Water", "time");
    EXPECT_GE(time, static_cast<float>(clockBefore * 10.0) - 1e-3f);
    EXPECT_LE(time, static_cast<float>(clockAfter * 10.0) + 1e-3f);
}

TEST_F(LoopUniformsTest, TheSkyTurnsWithTheCameraButNeverMovesWithIt) {
    press(GLFW_KEY_S);
    advance(0.02f);
    const glm::mat4 sky = matrixOf("SkyBox", "view_proj");
    const glm::mat4 common = matrixOf(kProbe, "view_proj");
    // The common matrix is the sky's followed by the camera's translation.
    EXPECT_TRUE(near(common, sky * glm::translate(glm::mat4(1.0f), -cameraPosition())));
    EXPECT_TRUE(near(sky, loop->projection * glm::mat4(glm::mat3(loop->camera->viewMatrix))));

    // The hero (and the camera behind it) steps aside without turning.
    placeHero(glm::vec3(body->modelMatrix[3]) + glm::vec3(4.0f, 0.0f, 3.0f));
    advance(0.02f);
    ASSERT_TRUE(loop->started);
    EXPECT_TRUE(near(matrixOf("SkyBox", "view_proj"), sky, 1e-5f));
    EXPECT_FALSE(near(matrixOf(kProbe, "view_proj"), common, 1e-3f));

    // Turning the hero turns the sky.
    body->rotate(orvel::scene::axis::kVertical, 30.0f);
    advance(0.02f);
    EXPECT_FALSE(near(matrixOf("SkyBox", "view_proj"), sky, 1e-3f));
}

TEST_F(LoopUniformsTest, TheLightMatrixStaysTheSameFrameToFrame) {
    // Already in place from construction, before any game runs.
    EXPECT_TRUE(near(matrixOf("SimpleDepthShader", "lightSpaceMatrix"), expectedLightSpace()));
    press(GLFW_KEY_S);
    advance(0.02f);
    const glm::mat4 first = matrixOf("SimpleDepthShader", "lightSpaceMatrix");
    body->rotate(orvel::scene::axis::kVertical, 45.0f);
    placeHero(glm::vec3(body->modelMatrix[3]) + glm::vec3(-3.0f, 0.0f, 2.0f));
    advance(0.02f);
    EXPECT_EQ(matrixOf("SimpleDepthShader", "lightSpaceMatrix"), first);
    EXPECT_EQ(matrixOf(kProbe, "lightSpaceMatrix"), first);
    EXPECT_TRUE(near(first, expectedLightSpace()));
}

namespace {

// One kind of GL object: how to ask whether a name is one, and how to make and free a probe
// whose name lies past every name handed out so far.
struct GlObjectKind {
    const char* kind;
    std::function<GLboolean(GLuint)> is;
    std::function<GLuint()> make;
    std::function<void(GLuint)> free;
};

// The kinds made and freed in blocks of names (glGen... and glDelete...).
GlObjectKind namedKind(const char* kind, GLboolean (*is)(GLuint),
                       void (*generate)(GLsizei, GLuint*), void (*remove)(GLsizei, const GLuint*)) {
    return {kind, is,
            [generate] {
                GLuint name = 0;
                generate(1, &name);
                return name;
            },
            [remove](GLuint name) { remove(1, &name); }};
}

// Made after GLEW is loaded: its entry points are read when the list is built.
std::vector<GlObjectKind> glObjectKinds() {
    return {
        {"program", glIsProgram, [] { return glCreateProgram(); }, glDeleteProgram},
        {"shader", glIsShader, [] { return glCreateShader(GL_VERTEX_SHADER); }, glDeleteShader},
        namedKind("texture", glIsTexture, glGenTextures, glDeleteTextures),
        namedKind("buffer", glIsBuffer, glGenBuffers, glDeleteBuffers),
        namedKind("vertex array", glIsVertexArray, glGenVertexArrays, glDeleteVertexArrays),
        namedKind("framebuffer", glIsFramebuffer, glGenFramebuffers, glDeleteFramebuffers),
        namedKind("renderbuffer", glIsRenderbuffer, glGenRenderbuffers, glDeleteRenderbuffers),
        namedKind("sampler", glIsSampler, glGenSamplers, glDeleteSamplers),
    };
}

// Every live GL object of the current context, as "kind name", up to the highest name
// handed out of each kind (a probe made now is named past it).
std::set<std::string> liveGlObjects() {
    std::set<std::string> live;
    for (const GlObjectKind& kind : glObjectKinds()) {
        const GLuint probe = kind.make();
        kind.free(probe);
        for (GLuint name = 1; name < probe; ++name) {
            if (kind.is(name) == GL_TRUE) {
                live.insert(std::string(kind.kind) + " " + std::to_string(name));
            }
        }
    }
    return live;
}

size_t countOf(const std::set<std::string>& objects, const std::string& kind) {
    return static_cast<size_t>(std::count_if(objects.begin(), objects.end(), [&](const auto& o) {
        return o.rfind(kind + " ", 0) == 0;
    }));
}

class LoopLifetimeTest : public GameFixture {};

} // namespace

TEST_F(LoopLifetimeTest, TearingTheGameDownFreesEveryGlObjectItMade) {
    context = std::make_unique<GlTestContext>(kWidth, kHeight);
    const std::set<std::string> before = liveGlObjects();
    buildGame();
    loop->render(); // whatever the first frame makes is made too
    const std::set<std::string> during = liveGlObjects();
    // The registry's programs and the cut-out depth program, each with its two stages.
    EXPECT_GE(countOf(during, "program"), std::size(ShaderManager::kShaderNames) + 1);
    EXPECT_GE(countOf(during, "shader"), 2 * (std::size(ShaderManager::kShaderNames) + 1));
    EXPECT_GT(countOf(during, "texture"), 0u);

    input.reset();
    loop.reset();
    // A program deleted while in use lives on, with its stages, until another is used.
    glUseProgram(0);
    const std::set<std::string> after = liveGlObjects();
    std::vector<std::string> left;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(left));
    for (const std::string& object : left) {
        ADD_FAILURE() << object << " left";
    }
}
