#include "passes/ShadowCache.h"

#include "passes/ShadowMapBuffer.h"
#include "platform/GlHeaders.h"
#include "render/Mesh.h"
#include "render/Model.h"
#include "render/ObjectType.h"
#include "render/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvel {
namespace scene {

namespace {
// Side of the square texture the parts of the map under the moving casters are kept in,
// texels. At the default window the cat covers about 150 texels a side and a pickup about 60,
// so this holds several times what a frame shows; what does not fit draws the map again.
constexpr int kUnderSize = 1024;
// Texels added on every side of a footprint, for the rounding of the projected corners.
constexpr int kFootprintMargin = 1;

// Texel coordinate of clip-space coordinate `clip` along a side of `size` texels, held within
// a texel beyond the map so that it converts to int safely.
float texelOf(float clip, int size) {
    const float texel = (clip * 0.5f + 0.5f) * static_cast<float>(size);
    return std::clamp(texel, -1.0f, static_cast<float>(size) + 1.0f);
}
} // namespace

bool ShadowCache::Look::operator==(const Look& other) const {
    return lightSpace == other.lightSpace && minFilter == other.minFilter &&
           magFilter == other.magFilter && wireFrame == other.wireFrame;
}

bool ShadowCache::Rect::overlaps(const Rect& other) const {
    return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
}

bool ShadowCache::Standing::operator==(const Standing& other) const {
    return object == other.object && modelMatrix == other.modelMatrix;
}

ShadowCache::~ShadowCache() {
    if (underFramebuffer != 0) {
        glDeleteFramebuffers(1, &underFramebuffer);
    }
    if (underTexture != 0) {
        glDeleteTextures(1, &underTexture);
    }
}

bool ShadowCache::moves(const SceneObject& object) {
    switch (object.objectType) {
    case HeroPart:
    case Mouse:
    case GreenMouse:
    case Heart:
    case Clock:
        return true;
    default:
        return false;
    }
}

ShadowCache::Rect ShadowCache::footprint(const SceneObject& object, const glm::mat4& modelMatrix,
                                         const glm::mat4& lightSpace, int width, int height) {
    const Rect whole{0, 0, width, height};
    const auto* model = dynamic_cast<const Model*>(&object);
    if (model == nullptr) {
        return whole;
    }
    const glm::mat4 toMap = lightSpace * modelMatrix;
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (const mesh::Mesh* mesh : model->meshes) {
        const glm::vec3& a = mesh->lowCorner();
        const glm::vec3& b = mesh->highCorner();
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec4 point((corner & 1) != 0 ? b.x : a.x, (corner & 2) != 0 ? b.y : a.y,
                                  (corner & 4) != 0 ? b.z : a.z, 1.0f);
            const glm::vec4 clip = toMap * point;
            if (clip.w <= 0.0f) {
                return whole; // a projection with perspective, the point behind the eye
            }
            const glm::vec2 onMap = glm::vec2(clip) / clip.w;
            low = glm::min(low, onMap);
            high = glm::max(high, onMap);
        }
    }
    if (model->meshes.empty()) {
        return Rect();
    }
    Rect rect;
    rect.x0 = std::max(0, static_cast<int>(std::floor(texelOf(low.x, width))) - kFootprintMargin);
    rect.y0 = std::max(0, static_cast<int>(std::floor(texelOf(low.y, height))) - kFootprintMargin);
    rect.x1 =
        std::min(width, static_cast<int>(std::ceil(texelOf(high.x, width))) + kFootprintMargin);
    rect.y1 =
        std::min(height, static_cast<int>(std::ceil(texelOf(high.y, height))) + kFootprintMargin);
    return rect;
}

void ShadowCache::draw(ShadowMapBuffer& map, const std::vector<SceneObject*>& casters,
                       const Look& frameLook, const DrawCaster& drawCaster) {
    std::vector<Standing> now;
    std::vector<SceneObject*> moving;
    for (SceneObject* object : casters) {
        if (moves(*object)) {
            moving.push_back(object);
        } else {
            now.push_back({object, object->modelMatrix, Rect()});
        }
    }

    if (!valid || !(frameLook == look)) {
        look = frameLook;
        standing = std::move(now);
        drawAllStanding(map, drawCaster);
    } else {
        restoreKept(map);
        if (now != standing) {
            followStanding(map, now, drawCaster);
        }
    }

    std::vector<Rect> under;
    for (SceneObject* object : moving) {
        const Rect rect = footprint(*object, object->modelMatrix, look.lightSpace, map.shadowWidth,
                                    map.shadowHeight);
        if (!rect.empty()) {
            under.push_back(rect);
        }
    }
    // What cannot be kept cannot be brought back: the next frame draws the whole map again.
    valid = keep(map, under);
    map.bindKeepingDepth();
    for (SceneObject* object : moving) {
        drawCaster(object);
    }
}

void ShadowCache::drawAllStanding(ShadowMapBuffer& map, const DrawCaster& drawCaster) {
    kept.clear();
    map.bindForShadowPass();
    for (Standing& caster : standing) {
        caster.rect = footprint(*caster.object, caster.modelMatrix, look.lightSpace,
                                map.shadowWidth, map.shadowHeight);
        drawCaster(caster.object);
    }
}

void ShadowCache::followStanding(ShadowMapBuffer& map, std::vector<Standing>& now,
                                 const DrawCaster& drawCaster) {
    // The parts of the map that held a caster no longer there.
    std::vector<Rect> left;
    for (const Standing& caster : standing) {
        if (std::find(now.begin(), now.end(), caster) == now.end()) {
            left.push_back(caster.rect);
        }
    }
    std::vector<SceneObject*> added;
    for (Standing& caster : now) {
        const auto before = std::find(standing.begin(), standing.end(), caster);
        if (before != standing.end()) {
            caster.rect = before->rect;
        } else {
            caster.rect = footprint(*caster.object, caster.modelMatrix, look.lightSpace,
                                    map.shadowWidth, map.shadowHeight);
            added.push_back(caster.object);
        }
    }

    map.bindKeepingDepth();
    if (!left.empty()) {
        // Each part cleared and drawn again from the casters that reach into it; the scissor
        // keeps every other texel as it is.
        glEnable(GL_SCISSOR_TEST);
        for (const Rect& part : left) {
            glScissor(part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0);
            glClear(GL_DEPTH_BUFFER_BIT);
            for (const Standing& caster : now) {
                if (caster.rect.overlaps(part)) {
                    drawCaster(caster.object);
                }
            }
        }
        glDisable(GL_SCISSOR_TEST);
    }
    // A caster that came drawn over the rest: each texel keeps the nearest depth.
    for (SceneObject* object : added) {
        drawCaster(object);
    }
    standing = std::move(now);
}

void ShadowCache::restoreKept(ShadowMapBuffer& map) {
    if (kept.empty()) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, underFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, map.framebuffer);
    for (const Kept& part : kept) {
        const int width = part.rect.x1 - part.rect.x0;
        const int height = part.rect.y1 - part.rect.y0;
        glBlitFramebuffer(part.x, part.y, part.x + width, part.y + height, part.rect.x0,
                          part.rect.y0, part.rect.x1, part.rect.y1, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
    }
    kept.clear();
}

bool ShadowCache::keep(ShadowMapBuffer& map, const std::vector<Rect>& rects) {
    kept.clear();
    if (rects.empty()) {
        return true;
    }
    if (!createUnder()) {
        return false;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, map.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, underFramebuffer);
    // Rows of parts side by side, each row as high as its highest part.
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (const Rect& rect : rects) {
        const int width = rect.x1 - rect.x0;
        const int height = rect.y1 - rect.y0;
        if (x + width > kUnderSize) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        if (x + width > kUnderSize || y + height > kUnderSize) {
            kept.clear();
            return false;
        }
        glBlitFramebuffer(rect.x0, rect.y0, rect.x1, rect.y1, x, y, x + width, y + height,
                          GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        kept.push_back({rect, x, y});
        x += width;
        rowHeight = std::max(rowHeight, height);
    }
    return true;
}

bool ShadowCache::createUnder() {
    if (underFramebuffer != 0) {
        return underComplete;
    }
    // A copy between depth buffers needs the same format on both sides.
    glGenTextures(1, &underTexture);
    glBindTexture(GL_TEXTURE_2D, underTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, ShadowMapBuffer::kDepthFormat, kUnderSize, kUnderSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &underFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, underFramebuffer);
    {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, underTexture, 0);
        const GLenum noColour = GL_NONE;
        glDrawBuffers(1, &noColour);
        glReadBuffer(GL_NONE);
        // Without it nothing is kept: every frame draws the whole map, as before.
        underComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return underComplete;
}

} // namespace scene
} // namespace orvel
