// Draws a small sunny scene through the real passes and programs, the way the frame does:
// shadow pass, scene pass with sky and text, two glow passes, additive composite. The checks
// compare pixels between variants of the scene; set LIDORRA_LOOK_PNG to a file name to also
// write the picture for looking at it.

#include "passes/FrameBufferQuad.h"
#include "passes/ShadowMapBuffer.h"
#include "passes/SkyBox.h"
#include "passes/Text.h"
#include "render/Light.h"
#include "render/Model.h"
#include "render/ShaderManager.h"
#include "render/TextureUnits.h"

#include "DataFixture.h"
#include "GlTestContext.h"
#include "TempDir.h"
#include "platform/GlHeaders.h"

#include <FreeImage.h>
#include <GLFW/glfw3.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <vector>

using orvel::scene::FrameBufferQuad;
using orvel::scene::Light;
using orvel::scene::Model;
using orvel::scene::ShadowMapBuffer;
using orvel::scene::SkyBox;
using orvel::scene::Text;

namespace {

// The context, the off-screen buffers, the text and the read-back share this size. The pixel
// counts and distances the tests compare with, such as 300 darkened pixels, hold only for this
// size and this camera.
constexpr int kLookWidth = 640;
constexpr int kLookHeight = 480;
// The lamp stands to the left of the scene, above it and on the camera's side, so shadows fall to
// the right and away from the viewer. The shadow test relies on that direction.
const glm::vec3 kLampPosition(-20.0f, 30.0f, 15.0f);
const glm::vec3 kCameraPosition(0.0f, 5.04f, 10.93f);
const glm::vec3 kCameraTarget(0.0f, 0.8f, 0.0f);

// Writes an image whose pixel colour comes from `colour(u, v)`, u right and v up, in 0..1.
void writeImage(const std::filesystem::path& file, int size,
                const std::function<glm::vec3(float, float)>& colour) {
    FIBITMAP* image = FreeImage_Allocate(size, size, 24);
    for (int y = 0; y < size; ++y) {
        // FreeImage stores the bottom row first, so row 0 is v near 0 and no flip is needed.
        BYTE* row = FreeImage_GetScanLine(image, y);
        for (int x = 0; x < size; ++x) {
            // Colours are sampled at pixel centres: with size 64, x = 0 gives u = 0.0078. The
            // clamp keeps the casts to BYTE in range, for a sky colour can exceed 1 where a cloud
            // brightens the pale horizon (0.95 + 0.1).
            const glm::vec3 c =
                glm::clamp(colour((x + 0.5f) / size, (y + 0.5f) / size), 0.0f, 1.0f);
            // The FI_RGBA constants give each channel's place within the pixel, which differs
            // between platforms, so the bytes must not be written in a fixed order.
            row[3 * x + FI_RGBA_RED] = static_cast<BYTE>(c.r * 255.0f);
            row[3 * x + FI_RGBA_GREEN] = static_cast<BYTE>(c.g * 255.0f);
            row[3 * x + FI_RGBA_BLUE] = static_cast<BYTE>(c.b * 255.0f);
        }
    }
    std::filesystem::create_directories(file.parent_path());
    const FREE_IMAGE_FORMAT format = file.extension() == ".tga" ? FIF_TARGA : FIF_PNG;
    FreeImage_Save(format, image, file.string().c_str(), 0);
    FreeImage_Unload(image);
}

// A grey image whose left half (u < 0.5) is fully transparent when `cutOut` is set.
void writeLeafImage(const std::filesystem::path& file, bool cutOut) {
    constexpr int kSize = 32;
    FIBITMAP* image = FreeImage_Allocate(kSize, kSize, 32);
    for (int y = 0; y < kSize; ++y) {
        BYTE* row = FreeImage_GetScanLine(image, y);
        for (int x = 0; x < kSize; ++x) {
            row[4 * x + FI_RGBA_RED] = 90;
            row[4 * x + FI_RGBA_GREEN] = 140;
            row[4 * x + FI_RGBA_BLUE] = 60;
            // Colour is the same on both halves and in both images; alpha alone tells them apart.
            // With kSize 32, columns 0 to 15 become transparent.
            row[4 * x + FI_RGBA_ALPHA] = (cutOut && x < kSize / 2) ? 0 : 255;
        }
    }
    // Unlike writeImage, this creates no folder, so the target folder must exist; writeFixtures
    // calls it after other images have gone to the same place.
    FreeImage_Save(FIF_PNG, image, file.string().c_str(), 0);
    FreeImage_Unload(image);
}

// A square of side 2 in the xz plane facing down (the lamp sees its back, which the shadow
// pass draws).
std::string leafObj(const std::string& material) {
    // The corners run 1, 3, 2 rather than 1, 2, 3, which turns the front face downwards to agree
    // with the normal. Since u grows with x, the left half of the texture lies on the side of
    // negative x.
    return "mtllib " + material + ".mtl\nusemtl m\n" +
           "v -1 0 -1\nv -1 0 1\nv 1 0 1\nv 1 0 -1\n"
           "vt 0 1\nvt 0 0\nvt 1 0\nvt 1 1\nvn 0 -1 0\n"
           "f 1/1/1 3/3/1 2/2/1\nf 1/1/1 4/4/1 3/3/1\n";
}

// A UV sphere of radius 1 as an OBJ with its material.
std::string sphereObj(const std::string& material) {
    std::ostringstream obj;
    obj << "mtllib " << material << ".mtl\nusemtl m\n";
    // This gives 25 rows of 49 vertices. The last column repeats the position of the first but has
    // u = 1, so the texture closes at the seam instead of running backwards across one segment.
    const int rings = 24, segments = 48;
    for (int r = 0; r <= rings; ++r) {
        const float phi = 3.14159265f * r / rings;
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2.0f * 3.14159265f * s / segments;
            const glm::vec3 n(std::sin(phi) * std::sin(theta), std::cos(phi),
                              std::sin(phi) * std::cos(theta));
            // On a sphere of radius 1 around the origin the position is also the unit normal. Each
            // vertex writes one v, one vn and one vt, so a single index serves for all three in
            // the faces below.
            obj << "v " << n.x << " " << n.y << " " << n.z << "\n";
            obj << "vn " << n.x << " " << n.y << " " << n.z << "\n";
            obj << "vt " << static_cast<float>(s) / segments << " "
                << 1.0f - static_cast<float>(r) / rings << "\n";
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // OBJ indices start at 1, and b is the vertex one row below a. For r = 0 and s = 0, a
            // is 1 and b is 50, giving the triangles 1, 50, 51 and 1, 51, 2. Both run
            // counter-clockwise seen from outside; the other order would be culled.
            const int a = r * (segments + 1) + s + 1, b = a + segments + 1;
            obj << "f " << a << "/" << a << "/" << a << " " << b << "/" << b << "/" << b << " "
                << b + 1 << "/" << b + 1 << "/" << b + 1 << "\n";
            obj << "f " << a << "/" << a << "/" << a << " " << b + 1 << "/" << b + 1 << "/" << b + 1
                << " " << a + 1 << "/" << a + 1 << "/" << a + 1 << "\n";
        }
    }
    return obj.str();
}

// A square of side 2 in the xz plane facing up, its texture repeated `tiles` times.
std::string planeObj(const std::string& material, int tiles) {
    std::ostringstream obj;
    // Texture coordinates run up to `tiles`, past 1, so the repetition comes from texture
    // wrapping. The ground has 12 repeats over a side of 24 after scaling, so one repeat covers 2
    // units.
    obj << "mtllib " << material << ".mtl\nusemtl m\n"
        << "v -1 0 -1\nv -1 0 1\nv 1 0 1\nv 1 0 -1\n"
        << "vt 0 " << tiles << "\nvt 0 0\nvt " << tiles << " 0\nvt " << tiles << " " << tiles
        << "\nvn 0 1 0\n"
        << "f 1/1/1 2/2/1 3/3/1\nf 1/1/1 3/3/1 4/4/1\n";
    return obj.str();
}

// The name m must match the usemtl line that the OBJ builders write. The specular map is the same
// for every material.
std::string material(const std::string& diffuse, const std::string& normal) {
    return "newmtl m\nmap_Kd " + diffuse + "\nmap_Ks specular.png\nmap_Bump " + normal + "\n";
}

// The scene, its passes and a frame drawn as the game draws it.
class SceneLookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The order matters here: the fixtures must exist and their folder must be current before
        // a model is opened by its relative path, and the GL context must exist before the first
        // GL call.
        writeFixtures();
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.path);
        context = std::make_unique<GlTestContext>(kLookWidth, kLookHeight);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        {
            // Shader files are found relative to the data folder while models are found relative
            // to the temporary one, so the current folder changes just for this block and is put
            // back before the first model loads.
            const std::filesystem::path here = std::filesystem::current_path();
            std::filesystem::current_path(LIDORRA_DATA_DIR);
            shaders = std::make_unique<ShaderManager>();
            cutOutDepth = std::make_unique<Shader>("Shader\\SimpleDepthShader.vert",
                                                   "Shader\\CutOutDepthShader.frag");
            std::filesystem::current_path(here);
        }
        sky = std::make_unique<SkyBox>(shaders->getShader("SkyBox"));
        lamp = std::make_unique<Light>(glm::translate(glm::mat4(1.0f), kLampPosition),
                                       shaders->getShader("LampLighting"));
        // The ground must stay first, because the water test removes it by position. Objects are
        // drawn in the order they are added, so the water, added last, blends over the floor and
        // the floating ball already in the buffer.
        ground = addModel("Models/ground.obj", "DiffuseNormalMap", glm::vec3(0, 0, 0), 12.0f);
        ball = addModel("Models/ball.obj", "Shadow", glm::vec3(0.0f, 1.0f, 0.0f), 1.0f);
        heart = addModel("Models/ball.obj", "EnvironmentalMap", glm::vec3(3.0f, 0.8f, -2.0f), 0.8f);
        mouse = addModel("Models/mouse.obj", "NormalMap", glm::vec3(-2.5f, 0.5f, 2.0f), 0.5f);
        greenMouse =
            addModel("Models/mouse.obj", "NormalMapGreen", glm::vec3(1.8f, 0.5f, 3.0f), 0.5f);
        floater = addModel("Models/ball.obj", "Shadow", glm::vec3(6.0f, 0.1f, 1.0f), 0.7f);
        water = addModel("Models/water.obj", "Water", glm::vec3(7.0f, 0.2f, 1.0f), 3.0f);
        mouse->glow = true;

        shadowMap = std::make_unique<ShadowMapBuffer>(shaders->getShader("DepthBufferDebug"),
                                                      kLookWidth, kLookHeight);
        screenBuffer = quad("FrameBufferScreen");
        sceneBuffer = quad("FrameBufferScreen");
        horizontalGlow = quad("HorizontalGlowBufferScreen");
        verticalGlow = quad("VerticalGlowBufferScreen");
        text = std::make_unique<Text>(shaders->getShader("Font"), kLookWidth, kLookHeight);
        uploadUniforms();
    }
    // This leaves the temporary folder before the fixture's members, the folder among them, are
    // destroyed.
    void TearDown() override { std::filesystem::current_path(previous); }

    void writeFixtures() {
        const std::filesystem::path models = folder.path / "Models";
        folder.write("Models/ball.obj", sphereObj("ball"));
        folder.write("Models/ball.mtl", material("ball.png", "bumps.png"));
        folder.write("Models/mouse.obj", sphereObj("mouse"));
        folder.write("Models/mouse.mtl", material("fur.png", "bumps.png"));
        folder.write("Models/ground.obj", planeObj("ground", 12));
        folder.write("Models/ground.mtl", material("tiles.png", "grooves.png"));
        folder.write("Models/water.obj", planeObj("water", 2));
        folder.write("Models/water.mtl", material("water.png", "flat.png"));
        folder.write("Models/leaf.obj", leafObj("leaf"));
        folder.write("Models/leaf.mtl", material("leaf.png", "flat.png"));
        folder.write("Models/frond.obj", leafObj("frond"));
        folder.write("Models/frond.mtl", material("frond.png", "flat.png"));
        writeImage(models / "ball.png", 64, [](float u, float v) {
            // Eight bands run from pole to pole, since u follows the sphere's longitude; the odd
            // ones are orange and the even ones yellow.
            return (static_cast<int>(u * 8) % 2)
                       ? glm::vec3(0.9f, 0.3f, 0.1f)
                       : glm::vec3(0.95f, 0.85f, 0.3f) * (0.9f + 0.1f * v);
        });
        writeImage(models / "fur.png", 64, [](float u, float v) {
            return glm::vec3(0.55f, 0.5f, 0.45f) *
                   (0.85f + 0.15f * std::sin(u * 90.0f + v * 40.0f));
        });
        writeImage(models / "tiles.png", 64, [](float u, float v) {
            // Each repeat holds 4 by 4 tiles of 16 pixels. The first pixel centre of a tile is at
            // 0.031 and the second at 0.094, so the limit 0.06 makes the grout exactly one pixel
            // wide.
            const bool grout =
                std::fmod(u * 4.0f, 1.0f) < 0.06f || std::fmod(v * 4.0f, 1.0f) < 0.06f;
            return grout ? glm::vec3(0.55f, 0.55f, 0.5f) : glm::vec3(0.85f, 0.8f, 0.7f);
        });
        writeImage(models / "water.png", 64, [](float u, float v) {
            return glm::vec3(0.2f, 0.5f, 0.6f) + 0.05f * std::sin(u * 20.0f) * std::cos(v * 17.0f);
        });
        writeLeafImage(models / "leaf.png", false);
        writeLeafImage(models / "frond.png", true);
        writeImage(models / "specular.png", 8, [](float, float) { return glm::vec3(0.8f); });
        // Normals are stored as n * 0.5 + 0.5, so this colour stands for (0, 0, 1), a surface
        // without bumps.
        writeImage(models / "flat.png", 8,
                   [](float, float) { return glm::vec3(0.5f, 0.5f, 1.0f); });
        writeImage(models / "bumps.png", 64, [](float u, float v) {
            const glm::vec3 n = glm::normalize(
                glm::vec3(0.6f * std::cos(u * 60.0f), 0.6f * std::cos(v * 30.0f), 1.0f));
            return n * 0.5f + 0.5f;
        });
        writeImage(models / "grooves.png", 64, [](float u, float) {
            const float x = std::fmod(u * 4.0f, 1.0f);
            // The slopes tilt the first and last pixel of each 16-pixel tile in opposite
            // directions, so the groove follows the grout lines across u. A slope of -0.7
            // normalizes to about (-0.57, 0, 0.82) and is stored as (0.21, 0.5, 0.91).
            const float slope = x < 0.06f ? -0.7f : (x > 0.94f ? 0.7f : 0.0f);
            return glm::normalize(glm::vec3(slope, 0.0f, 1.0f)) * 0.5f + 0.5f;
        });
        // Sky: blue overhead fading to a pale horizon; dull ground below.
        const char* names[] = {"lf", "rt", "up", "dn", "ft", "bk"};
        for (int i = 0; i < 6; ++i) {
            const std::filesystem::path file =
                folder.path / ("Models/cubemap/clouds/clouds_" + std::string(names[i]) + ".tga");
            writeImage(file, 64, [i](float u, float v) {
                const glm::vec3 zenith(0.25f, 0.5f, 0.9f), horizon(0.85f, 0.9f, 0.95f);
                const float cloud = 0.1f * std::sin(u * 19.0f) * std::sin(v * 13.0f);
                // The index follows the order of `names`: 2 is "up" and 3 is "dn". Reordering that
                // list would put the zenith and ground colours on the wrong faces.
                if (i == 2)
                    return zenith + cloud;
                if (i == 3)
                    return glm::vec3(0.35f, 0.4f, 0.35f);
                return glm::mix(horizon, zenith, v) + cloud;
            });
        }
        std::filesystem::create_directories(folder.path / "Models/fonts");
        // The font comes from the system under another file name. If it is not installed,
        // copy_file throws and the fixture's setup fails.
        std::filesystem::copy_file("/usr/share/fonts/truetype/ocr-a/OCRA.ttf",
                                   folder.path / "Models/fonts/OCRAStd.otf");
    }

    Model* addModel(const std::string& file, const char* program, glm::vec3 at, float scale) {
        // Scaling is applied to the vertices before the translation, so `at` stays in world units
        // whatever the scale.
        glm::mat4 placement = glm::translate(glm::mat4(1.0f), at);
        placement = glm::scale(placement, glm::vec3(scale));
        objects.push_back(
            std::make_unique<Model>(placement, 0, shaders->getShader(program), file.c_str()));
        objects.back()->light = lamp.get();
        // The returned pointer does not own the model. It stays valid while `objects` grows,
        // because the vector moves the unique_ptr and not the model, but it dies with its entry.
        return objects.back().get();
    }
    std::unique_ptr<FrameBufferQuad> quad(const char* program) {
        return std::make_unique<FrameBufferQuad>(shaders->getShader(program), kLookWidth,
                                                 kLookHeight);
    }

    // The camera and lamp uniforms every program receives.
    void uploadUniforms() {
        projection =
            glm::perspective(glm::radians(70.0f), float(kLookWidth) / kLookHeight, 0.1f, 250.0f);
        const glm::mat4 view = glm::lookAt(kCameraPosition, kCameraTarget, glm::vec3(0, 1, 0));
        viewProjection = projection * view;
        // The lamp is about 39 units from the origin and looks at it. The ground's corners are 17
        // units from the centre, so the scene lies well within the depth range that ends at 80.
        const glm::mat4 lightSpace =
            glm::ortho(-80.0f, 80.0f, -80.0f, 80.0f, -5.0f, 80.0f) *
            glm::lookAt(kLampPosition, glm::vec3(0.0f), glm::vec3(0, 1, 0));
        // The uniform called "view" receives this inverse, the camera-to-world matrix, and not the
        // view matrix itself.
        const glm::mat4 inverseView = glm::inverse(view);
        const glm::vec3 eyeDir = kCameraPosition - kCameraTarget;
        const glm::vec3 white(1.0f), none(0.0f);
        // This program is built apart from the ShaderManager, so the loop below does not reach it.
        // It needs the same light matrix, or the cut-out shadows would land elsewhere than the
        // others.
        glUseProgram(cutOutDepth->program);
        glUniformMatrix4fv(glGetUniformLocation(cutOutDepth->program, "lightSpaceMatrix"), 1,
                           GL_FALSE, glm::value_ptr(lightSpace));
        for (const auto& entry : shaders->shaders) {
            // A program that lacks one of these uniforms returns location -1, which glUniform
            // ignores, so one list serves all programs. The values stay with each program, so one
            // upload in SetUp covers every later frame.
            const GLuint p = entry.second->program;
            glUseProgram(p);
            glUniformMatrix4fv(glGetUniformLocation(p, "proj"), 1, GL_FALSE,
                               glm::value_ptr(projection));
            glUniformMatrix4fv(glGetUniformLocation(p, "view_proj"), 1, GL_FALSE,
                               glm::value_ptr(viewProjection));
            glUniformMatrix4fv(glGetUniformLocation(p, "view"), 1, GL_FALSE,
                               glm::value_ptr(inverseView));
            glUniform3f(glGetUniformLocation(p, "cameraPos"), kCameraPosition.x, kCameraPosition.y,
                        kCameraPosition.z);
            glUniform3f(glGetUniformLocation(p, "eyeDir"), eyeDir.x, eyeDir.y, eyeDir.z);
            glUniform1i(glGetUniformLocation(p, "shadowMap"), orvel::scene::unit::kShadowMap);
            glUniformMatrix4fv(glGetUniformLocation(p, "lightSpaceMatrix"), 1, GL_FALSE,
                               glm::value_ptr(lightSpace));
            glUniform3fv(glGetUniformLocation(p, "lightPos"), 1, glm::value_ptr(kLampPosition));
            glUniform3fv(glGetUniformLocation(p, "lightDir"), 1, glm::value_ptr(none));
            glUniform3fv(glGetUniformLocation(p, "lightColor"), 1, glm::value_ptr(white));
        }
        const GLuint skyProgram = shaders->getShader("SkyBox")->program;
        glUseProgram(skyProgram);
        // The mat3 drops the camera's translation, keeping the sky centred on the viewer. This
        // must follow the loop, which has just given the sky program the full matrix.
        const glm::mat4 skyViewProjection = projection * glm::mat4(glm::mat3(view));
        glUniformMatrix4fv(glGetUniformLocation(skyProgram, "view_proj"), 1, GL_FALSE,
                           glm::value_ptr(skyViewProjection));
        glUseProgram(shaders->getShader("Water")->program);
        // The time is fixed so that the water looks the same in every frame, and two frames differ
        // only by what a test changed.
        glUniform1f(glGetUniformLocation(shaders->getShader("Water")->program, "time"), 12.0f);
    }

    // One frame; objects not in `casters` are drawn but cast no shadow.
    void drawFrame(const std::vector<Model*>& casters) {
        shadowMap->bindForShadowPass();
        for (Model* caster : casters) {
            // A caster with cut-outs needs the depth program that can leave out transparent parts;
            // the plain one serves the others.
            caster->drawWithShader(caster->hasCutOuts() ? cutOutDepth.get()
                                                        : shaders->getShader("SimpleDepthShader"));
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Viewport and cull mode belong to the context, not to a framebuffer, so what the shadow
        // pass set would otherwise carry over into the passes below.
        glViewport(0, 0, kLookWidth, kLookHeight);
        glCullFace(GL_BACK);

        glBindFramebuffer(GL_FRAMEBUFFER, sceneBuffer->framebuffer);
        {
            // The clear colour remains in force for every later clear in the frame. Black matters
            // there, because the buffers are added together and an empty area must add nothing.
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glActiveTexture(GL_TEXTURE0 + orvel::scene::unit::kShadowMap);
            glBindTexture(GL_TEXTURE_2D, shadowMap->depthMap);
            glEnable(GL_BLEND);
            // This must be set anew for each frame, since the composite at the end of the previous
            // one leaves additive blending on.
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            sky->draw();
            glActiveTexture(GL_TEXTURE0 + orvel::scene::unit::kSky);
            glBindTexture(GL_TEXTURE_CUBE_MAP, sky->cubeMap);
            for (const auto& object : objects) {
                object->draw();
            }
            text->drawText("Time: 01:30", 0.001f, 0.001f);
        }
        for (FrameBufferQuad* glow : {horizontalGlow.get(), verticalGlow.get()}) {
            glBindFramebuffer(GL_FRAMEBUFFER, glow->framebuffer);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            for (const auto& object : objects) {
                const GLboolean on = object->glow ? GL_TRUE : GL_FALSE;
                // Objects that do not glow are still drawn, with colour writes off. They fill the
                // depth buffer, so they hide the parts of a glowing object that lie behind them.
                glColorMask(on, on, on, on);
                object->draw();
            }
            // glClear obeys the colour mask too. If the last object left it off, the next buffer
            // would keep its old colours.
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, screenBuffer->framebuffer);
        {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glEnable(GL_BLEND);
            // Source and target are added at full weight, so the glow layers can brighten the
            // scene but never darken it.
            glBlendFunc(GL_ONE, GL_ONE);
            sceneBuffer->draw();
            horizontalGlow->draw();
            verticalGlow->draw();
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Blending is still additive, so the window has to be black for the last draw to act as a
        // plain copy; otherwise the previous frame would add to this one.
        glClear(GL_COLOR_BUFFER_BIT);
        screenBuffer->draw();
        pixels.assign(kLookWidth * kLookHeight * 4, 0);
        glReadPixels(0, 0, kLookWidth, kLookHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // A failure here ends drawFrame but not the calling test. In the first frame this also
        // catches a GL error left over from SetUp.
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }

    // The list is a copy, so a test can take out a caster while the object stays in `objects` and
    // is still drawn.
    std::vector<Model*> allObjects() const {
        std::vector<Model*> list;
        for (const auto& object : objects) {
            list.push_back(object.get());
        }
        return list;
    }

    // Window pixel (x from the left, y from the bottom) where a world point appears.
    glm::ivec2 screenPoint(glm::vec3 world) const {
        const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
        // The division by w maps the visible range to -1..1, which is then stretched to the
        // window: the camera's target gives (0, 0) and so pixel (320, 240). The point must lie in
        // front of the camera.
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return glm::ivec2((ndc.x * 0.5f + 0.5f) * kLookWidth, (ndc.y * 0.5f + 0.5f) * kLookHeight);
    }
    // Mean brightness (0..255, over r, g, b) of the square of side 2·half+1 around a pixel.
    float brightness(glm::ivec2 at, int half = 2) const {
        float sum = 0.0f;
        int count = 0;
        for (int y = at.y - half; y <= at.y + half; ++y) {
            for (int x = at.x - half; x <= at.x + half; ++x) {
                // Rows start at the bottom, as glReadPixels delivers them and screenPoint counts
                // them. The whole square must lie inside the window, since the index is not
                // checked.
                const unsigned char* p = &pixels[4 * (y * kLookWidth + x)];
                sum += (p[0] + p[1] + p[2]) / 3.0f;
                ++count;
            }
        }
        return sum / count;
    }
    void savePicture(const std::string& suffix) const {
        // The variable is read as a base name: with "look" the tests write look.png,
        // look-frond.png and look-noglow.png.
        const char* file = std::getenv("LIDORRA_LOOK_PNG");
        if (file != nullptr) {
            writePng(std::string(file) + suffix + ".png", kLookWidth, kLookHeight, pixels.data());
        }
    }

    // Members are destroyed in reverse order, so the folder goes last and everything made with GL
    // goes before the context. Keep new GL members below `context`.
    TempDir folder;
    std::filesystem::path previous;
    std::unique_ptr<GlTestContext> context;
    std::unique_ptr<ShaderManager> shaders;
    std::unique_ptr<Shader> cutOutDepth; // the shadow pass of casters with cut-outs
    std::unique_ptr<SkyBox> sky;
    std::unique_ptr<Light> lamp;
    std::vector<std::unique_ptr<Model>> objects;
    Model *ground = nullptr, *ball = nullptr, *heart = nullptr, *mouse = nullptr,
          *greenMouse = nullptr, *floater = nullptr, *water = nullptr;
    std::unique_ptr<ShadowMapBuffer> shadowMap;
    std::unique_ptr<FrameBufferQuad> screenBuffer, sceneBuffer, horizontalGlow, verticalGlow;
    std::unique_ptr<Text> text;
    glm::mat4 projection, viewProjection;
    std::vector<unsigned char> pixels;
};

} // namespace

TEST_F(SceneLookTest, ShadowDarkensTheGroundButNotTheLitSideOfItsCaster) {
    std::vector<Model*> casters = allObjects();
    drawFrame(casters);
    savePicture("");
    // A copy is needed because the next drawFrame overwrites `pixels`.
    const std::vector<unsigned char> withShadow = pixels;
    const glm::vec3 centre(0.0f, 1.0f, 0.0f);
    const glm::vec3 towardsLamp = glm::normalize(kLampPosition - centre);
    const glm::ivec2 litSide = screenPoint(centre + towardsLamp * 0.9f);
    const float litSideWithShadows = brightness(litSide, 1);

    // The ball is removed only from the casters and remains visible, so the two frames differ by
    // its shadow alone.
    casters.erase(std::find(casters.begin(), casters.end(), ball));
    drawFrame(casters);
    // The pixels the ball's shadow darkens, and where they lie.
    int darkened = 0;
    glm::vec2 sum(0.0f);
    float darkest = 1.0f;
    for (int i = 0; i < kLookWidth * kLookHeight; ++i) {
        const float lit = pixels[4 * i] + pixels[4 * i + 1] + pixels[4 * i + 2];
        const float shaded = withShadow[4 * i] + withShadow[4 * i + 1] + withShadow[4 * i + 2];
        // Comparing ratios makes dark and bright ground count alike: a pixel of sum 400 counts
        // when it falls below 300. The check for lit above zero also guards the division below.
        if (lit > 0.0f && shaded < lit * 0.75f) {
            ++darkened;
            sum += glm::vec2(i % kLookWidth, i / kLookWidth);
            darkest = std::min(darkest, shaded / lit);
        }
    }
    // This has to stop the test before the mean is taken, which divides by the count.
    ASSERT_GT(darkened, 300);
    // Behind the ball, away from the lamp, and not pitch black (sky and ambient reach in).
    const glm::vec2 middle = sum / static_cast<float>(darkened);
    const glm::ivec2 ballOnScreen = screenPoint(centre);
    // The ray from the lamp through the ball's centre meets the ground at about (0.67, 0, -0.5),
    // to the right of the ball.
    EXPECT_GT(middle.x, ballOnScreen.x);
    EXPECT_LT(glm::distance(middle, glm::vec2(ballOnScreen)), 80.0f);
    EXPECT_GT(darkest, 0.2f);
    EXPECT_LT(darkest, 0.6f);
    // No self-shadowing on the side facing the lamp.
    EXPECT_NEAR(brightness(litSide, 1), litSideWithShadows, 2.0f);
}

TEST_F(SceneLookTest, CutOutPartsOfATextureCastNoShadow) {
    // A whole leaf and a frond whose texture is cut out on one half, held in turn above
    // the ground: the frond's shadow covers half as much ground.
    const glm::vec3 above(-7.0f, 3.0f, 5.0f);
    // The baseline holds neither leaf nor frond, and both counts are taken against it.
    drawFrame(allObjects());
    const std::vector<unsigned char> unshaded = pixels;
    auto shadedPixels = [&](const std::string& file) {
        // The square faces down and the camera is above it, so its own face is culled from view
        // and the count measures just the shadow on the ground.
        Model* caster = addModel(file, "Shadow", above, 1.5f);
        drawFrame(allObjects());
        int count = 0;
        for (int i = 0; i < kLookWidth * kLookHeight; ++i) {
            const float lit = unshaded[4 * i] + unshaded[4 * i + 1] + unshaded[4 * i + 2];
            const float shaded = pixels[4 * i] + pixels[4 * i + 1] + pixels[4 * i + 2];
            count += (lit > 0.0f && shaded < lit * 0.75f) ? 1 : 0;
        }
        // The caster stays in `objects`, so it is parked far below the ground, out of view and
        // unable to shade it. Left in place, its shadow would be counted with the next one's.
        caster->modelMatrix = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, -50.0f, 0.0f));
        return count;
    };
    const int whole = shadedPixels("Models/leaf.obj");
    ASSERT_GT(whole, 300) << "the leaf casts no shadow";
    const int cutOut = shadedPixels("Models/frond.obj");
    savePicture("-frond");
    // The band around one half allows for soft or jagged edges: if the whole leaf shades 1000
    // pixels, the frond must shade between 301 and 699.
    EXPECT_GT(cutOut, whole * 3 / 10);
    EXPECT_LT(cutOut, whole * 7 / 10) << "the cut-out half casts a shadow";
}

TEST_F(SceneLookTest, GlowingMouseGetsAHaloThatOthersDoNot) {
    drawFrame(allObjects());
    // Just beside the mouse's silhouette (radius 0.5, about 30 pixels here).
    const glm::ivec2 centre = screenPoint(glm::vec3(-2.5f, 0.5f, 2.0f));
    // The mouse's radius is 0.5, so this point lies 0.12 units outside its left edge, where only a
    // spread glow can add light.
    const glm::ivec2 beside = screenPoint(glm::vec3(-2.5f - 0.62f, 0.5f, 2.0f));
    const float withGlow = brightness(beside, 1);
    const float centreWithGlow = brightness(centre, 1);
    // Clearing the flag turns off the mouse's colour writes in both glow passes and changes
    // nothing in the scene pass, so any difference in brightness comes from the glow.
    mouse->glow = false;
    drawFrame(allObjects());
    savePicture("-noglow");
    EXPECT_GT(withGlow, brightness(beside, 1) + 8.0f);
    // Equality is allowed, because a channel already at its maximum cannot get brighter.
    EXPECT_GE(centreWithGlow, brightness(centre, 1));
}

TEST_F(SceneLookTest, WaterLetsThePoolFloorShowThrough) {
    drawFrame(allObjects());
    // The water covers x from 4 to 10 and z from -2 to 4. This point is inside that area and clear
    // of the floating ball, which reaches only to x = 6.7.
    const glm::ivec2 onWater = screenPoint(glm::vec3(8.0f, 0.2f, 2.5f));
    const float overTiles = brightness(onWater, 0);
    // Without the floor the same spot shows only the water over the empty background.
    objects.erase(objects.begin()); // the ground
    drawFrame(allObjects());
    EXPECT_GT(std::abs(overTiles - brightness(onWater, 0)), 10.0f);
}
