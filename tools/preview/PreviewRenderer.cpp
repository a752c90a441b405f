/*
 * Renders lit models over a cube-map sky into an off-screen framebuffer, then reads that image
 * back and writes it as a PNG. The constructor makes the OpenGL context current, so models must be
 * uploaded after it has run. Each beginView clears one rectangle, paints the sky and stores the
 * camera matrices; the draw calls after it rely on those matrices and on the framebuffer and
 * viewport it left set. Several views can share the image before save reads it as a whole.
 */
#include "PreviewRenderer.h"

#include "PreviewModel.h"

#include <FreeImage.h>
#include <GLFW/glfw3.h>
#include <stdexcept>
#include <vector>

namespace {

// Lit model: diffuse texture, optional normal map, one directional light like the lamp.
const char* const kModelVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texCoords;
layout(location = 3) in vec3 tangent;
uniform mat4 model, view, projection;
out vec3 worldNormal, worldTangent;
out vec2 uv;
void main() {
    mat3 n = transpose(inverse(mat3(model)));
    worldNormal = n * normal;
    worldTangent = mat3(model) * tangent;
    uv = texCoords;
    gl_Position = projection * view * model * vec4(position, 1.0);
}
)";
// The tangent is first made perpendicular to the normal, since interpolation can skew the two;
// their cross product completes the basis that takes a map texel, widened from 0..1 to -1..1, into
// world space. Brightness runs from 0.35 facing away to 1.10 facing the light, and the RGBA8
// target clamps results above 1.
const char* const kModelFragment = R"(#version 330 core
in vec3 worldNormal, worldTangent;
in vec2 uv;
uniform sampler2D diffuseMap, normalMap;
uniform bool hasNormalMap;
out vec4 colour;
const vec3 toLight = normalize(vec3(-20.0, 30.0, 15.0));
void main() {
    vec3 n = normalize(worldNormal);
    if (hasNormalMap) {
        vec3 t = normalize(worldTangent - n * dot(worldTangent, n));
        vec3 b = cross(n, t);
        vec3 m = texture(normalMap, uv).rgb * 2.0 - 1.0;
        n = normalize(mat3(t, b, n) * m);
    }
    vec4 texel = texture(diffuseMap, uv);
    if (texel.a < 0.1) {
        discard; // cut-out parts of a texture, as the game's programs do
    }
    vec3 albedo = texel.rgb;
    float light = 0.35 + 0.75 * max(dot(n, toLight), 0.0);
    colour = vec4(albedo * light, 1.0);
}
)";
// Sky: a full-screen triangle looking up the cube map along each pixel's view ray.
const char* const kSkyVertex = R"(#version 330 core
out vec2 ndc;
void main() {
    ndc = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";
// Unprojects the pixel on the near and far planes and takes the difference as the ray. A cube map
// lookup needs only a direction, so the ray is not normalised.
const char* const kSkyFragment = R"(#version 330 core
in vec2 ndc;
uniform mat4 inverseViewProjection;
uniform samplerCube sky;
out vec4 colour;
void main() {
    vec4 far = inverseViewProjection * vec4(ndc, 1.0, 1.0);
    vec4 near = inverseViewProjection * vec4(ndc, -1.0, 1.0);
    colour = vec4(texture(sky, far.xyz / far.w - near.xyz / near.w).rgb, 1.0);
}
)";

GLuint compile(GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        // The exception copies the text, so the local buffer may go out of scope; a log longer
        // than the buffer is cut off.
        throw std::runtime_error(log);
    }
    return shader;
}

GLuint link(const char* vertex, const char* fragment) {
    GLuint program = glCreateProgram();
    GLuint v = compile(GL_VERTEX_SHADER, vertex), f = compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, v);
    glAttachShader(program, f);
    glLinkProgram(program);
    // Deleting an attached shader only marks it: it lives until the program that holds it is
    // deleted.
    glDeleteShader(v);
    glDeleteShader(f);
    return program;
}

} // namespace

PreviewRenderer::PreviewRenderer(int width, int height, const std::string& skyFolder)
    : width_(width), height_(height) {
    if (!glfwInit()) {
        throw std::runtime_error("glfwInit failed (no X display?)");
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    // The hints above apply only to windows created after them. The window's own size does not
    // matter, because drawing goes to the framebuffer object.
    window_ = glfwCreateWindow(64, 64, "preview", nullptr, nullptr);
    if (window_ == nullptr) {
        // A constructor that throws never reaches its destructor, so GLFW is shut down here.
        glfwTerminate();
        throw std::runtime_error("cannot create a 3.3 core context");
    }
    glfwMakeContextCurrent(window_);
    // Makes GLEW look up entry points that a core context may not announce through the old
    // extension string.
    glewExperimental = GL_TRUE;
    glewInit();
    // Drops an error that glewInit can leave behind in a core context, so that it is not blamed on
    // a later call.
    glGetError();
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // A core profile refuses to draw without a vertex array bound, even when the shader derives
    // its vertices from gl_VertexID alone.
    glGenVertexArrays(1, &emptyVao_);
    buildPrograms();
    loadSky(skyFolder);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

PreviewRenderer::~PreviewRenderer() {
    // GL objects go while the context still exists; destroying the window takes the context with
    // it.
    glDeleteProgram(program_);
    glDeleteProgram(skyProgram_);
    glDeleteTextures(1, &skyTexture_);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteFramebuffers(1, &framebuffer_);
    glfwDestroyWindow(window_);
    glfwTerminate();
}

void PreviewRenderer::buildPrograms() {
    program_ = link(kModelVertex, kModelFragment);
    skyProgram_ = link(kSkyVertex, kSkyFragment);
}

void PreviewRenderer::loadSky(const std::string& folder) {
    // The order is that of the cube map targets counted up from +X: lf is +X, rt is -X, then up
    // and dn for Y, ft and bk for Z.
    static const char* const kFaces[6] = {"lf", "rt", "up", "dn", "ft", "bk"};
    glGenTextures(1, &skyTexture_);
    glBindTexture(GL_TEXTURE_CUBE_MAP, skyTexture_);
    for (int i = 0; i < 6; ++i) {
        std::string file = folder + "/clouds_" + kFaces[i] + ".tga";
        FIBITMAP* loaded = FreeImage_Load(FreeImage_GetFileType(file.c_str(), 0), file.c_str(), 0);
        if (loaded == nullptr) {
            throw std::runtime_error("cannot load " + file);
        }
        // As the game loads its sky: first row the image's top row, blue first.
        FreeImage_FlipVertical(loaded);
        // Four bytes per pixel match the GL_BGRA upload and leave no row padding. The conversion
        // returns a new bitmap, so both have to be unloaded.
        FIBITMAP* bits = FreeImage_ConvertTo32Bits(loaded);
        FreeImage_Unload(loaded);
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i, 0, GL_RGBA8, FreeImage_GetWidth(bits),
                     FreeImage_GetHeight(bits), 0, GL_BGRA, GL_UNSIGNED_BYTE,
                     FreeImage_GetBits(bits));
        FreeImage_Unload(bits);
    }
    // Only level 0 is uploaded, and the default minifying filter expects mipmaps, without which
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
        glTexParameteri(GL_TEXTURE_CUBE_MAP, wrap, GL_CLAMP_TO_EDGE);
    }
}

void PreviewRenderer::beginView(int x, int w, const glm::mat4& view, const glm::mat4& projection) {
    view_ = view;
    projection_ = projection;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(x, 0, w, height_);
    // glClear ignores the viewport but obeys the scissor rectangle. With two 512-pixel views,
    // clearing the one at x = 512 would otherwise wipe the one at x = 0.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, 0, w, height_);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // With the depth test off nothing is written to the depth buffer either, so the sky stays
    // behind every model drawn later.
    glDisable(GL_DEPTH_TEST);
    glUseProgram(skyProgram_);
    // Dropping the translation keeps the sky infinitely far away: it turns with the camera but
    // does not shift when the eye moves.
    glm::mat4 rotationOnly = glm::mat4(glm::mat3(view));
    glm::mat4 inverse = glm::inverse(projection * rotationOnly);
    glUniformMatrix4fv(glGetUniformLocation(skyProgram_, "inverseViewProjection"), 1, GL_FALSE,
                       &inverse[0][0]);
    // draw leaves unit 1 active, so unit 0 has to be selected again before the sky is bound.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, skyTexture_);
    glUniform1i(glGetUniformLocation(skyProgram_, "sky"), 0);
    glBindVertexArray(emptyVao_);
    // Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3), which covers the whole viewport.
    // They wind counter-clockwise, so face culling keeps the triangle.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_DEPTH_TEST);
}

void PreviewRenderer::draw(const PreviewModel& model, const glm::mat4& modelMatrix) {
    glUseProgram(program_);
    glUniformMatrix4fv(glGetUniformLocation(program_, "model"), 1, GL_FALSE, &modelMatrix[0][0]);
    glUniformMatrix4fv(glGetUniformLocation(program_, "view"), 1, GL_FALSE, &view_[0][0]);
    glUniformMatrix4fv(glGetUniformLocation(program_, "projection"), 1, GL_FALSE,
                       &projection_[0][0]);
    glUniform1i(glGetUniformLocation(program_, "diffuseMap"), 0);
    glUniform1i(glGetUniformLocation(program_, "normalMap"), 1);
    for (const PreviewModel::Part& part : model.parts) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, part.diffuse);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, part.normal);
        // Set anew for each part, as a uniform keeps its value and a part without a normal map
        // would inherit the setting of the one before.
        glUniform1i(glGetUniformLocation(program_, "hasNormalMap"), part.normal != 0);
        glBindVertexArray(part.vao);
        glDrawElements(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
}

void PreviewRenderer::save(const std::string& path) const {
    // The cast comes first so that the product is computed in size_t rather than int.
    std::vector<unsigned char> pixels(static_cast<size_t>(width_) * height_ * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glReadPixels(0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL hands over the bottom row first and FreeImage stores rows the same way, so FALSE for
    // top-down keeps the picture upright.
    FIBITMAP* image = FreeImage_ConvertFromRawBits(pixels.data(), width_, height_, width_ * 4, 32,
                                                   FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK,
                                                   FI_RGBA_BLUE_MASK, FALSE);
    bool saved = FreeImage_Save(FIF_PNG, image, path.c_str(), 0) == TRUE;
    FreeImage_Unload(image);
    if (!saved) {
        throw std::runtime_error("cannot write " + path);
    }
}
