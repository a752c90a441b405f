#pragma once

#include "render/GlTypes.h"

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace orvel {
namespace scene {

class SceneObject;
class ShadowMapBuffer;

// Keeps the depth of the casters that never move in the shadow map from one frame to the
// next, so that a frame draws only what moved. The map a frame leaves is the one drawing every
// caster into a cleared map gives, texel for texel: a texel holds the nearest depth drawn into
// it, whatever the order of the draws.
//
// Before the moving casters (the cat, the pickups) are drawn, the texels they are about to
// cover are copied aside; the next frame copies them back, which leaves the standing casters
// alone in the map. A standing caster that comes into the frame's set is drawn over them; one
// that leaves has its part of the map cleared and drawn again from the others. Anything else
// that changes how the standing casters are drawn (the light, the texture filters that decide
// their cut-outs, the polygon mode, another map) draws the whole map again.
class ShadowCache {
  public:
    // How the frame draws its casters, besides the casters themselves.
    struct Look {
        glm::mat4 lightSpace{1.0f}; // world to the map's clip space
        GLint minFilter = 0;        // of the cut-out textures
        GLint magFilter = 0;
        bool wireFrame = false;
        bool operator==(const Look& other) const;
    };
    // Texels [x0, x1) x [y0, y1) of the map.
    struct Rect {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        bool overlaps(const Rect& other) const;
    };
    // Draws one caster into the bound map with the depth programs.
    using DrawCaster = std::function<void(SceneObject*)>;

    ShadowCache() = default;
    ~ShadowCache();

    ShadowCache(const ShadowCache&) = delete;
    ShadowCache& operator=(const ShadowCache&) = delete;

    // The frame's depth pass: leaves in `map` the depth of `casters` (the frame's visible set)
    // as seen with `look`, drawing with `drawCaster` only what the map does not hold yet. The
    // map stays bound, with its viewport and front faces culled, as bindForShadowPass leaves
    // it. `map` must be the same object as long as this cache is used with it.
    void draw(ShadowMapBuffer& map, const std::vector<SceneObject*>& casters, const Look& look,
              const DrawCaster& drawCaster);
    // The next draw draws the whole map.
    void forget() { valid = false; }

    // The casters that move between frames and are drawn every frame: the cat and the pickups.
    static bool moves(const SceneObject& object);
    // The texels of a `width` x `height` map that `object` may cover when placed at
    // `modelMatrix` and drawn with `lightSpace`, from the box around each of its meshes'
    // vertices, a texel wider on every side. The whole map for an object that is no model.
    static Rect footprint(const SceneObject& object, const glm::mat4& modelMatrix,
                          const glm::mat4& lightSpace, int width, int height);

  private:
    // A standing caster as it was drawn: where it stood decides its depth.
    struct Standing {
        SceneObject* object; // not owned; never read once it has left the set
        glm::mat4 modelMatrix;
        Rect rect; // its footprint, worked out as it was drawn
        // The same caster at the same place.
        bool operator==(const Standing& other) const;
        bool operator!=(const Standing& other) const { return !(*this == other); }
    };
    // A part of the map kept aside in `under`.
    struct Kept {
        Rect rect; // in the map
        int x;     // its corner in `under`
        int y;
    };

    // The standing casters drawn from scratch: the map cleared, each drawn, its footprint kept.
    void drawAllStanding(ShadowMapBuffer& map, const DrawCaster& drawCaster);
    // Brings the map from the standing casters of the last frame to `now` without drawing it
    // all: added ones drawn over, the parts of the ones that left drawn again.
    void followStanding(ShadowMapBuffer& map, std::vector<Standing>& now,
                        const DrawCaster& drawCaster);
    // Copies last frame's kept parts back into the map.
    void restoreKept(ShadowMapBuffer& map);
    // Keeps aside the parts of the map under `rects`; false when they do not all fit.
    bool keep(ShadowMapBuffer& map, const std::vector<Rect>& rects);
    // Creates the texture and framebuffer kept parts go into, once, in the map's depth
    // format; false when the driver cannot render to it.
    bool createUnder();

    bool valid = false; // the map holds `standing` and the moving casters of `kept`
    Look look;
    std::vector<Standing> standing;
    std::vector<Kept> kept;
    GLuint underTexture = 0;
    GLuint underFramebuffer = 0;
    bool underComplete = false;
};

} // namespace scene
} // namespace orvel
