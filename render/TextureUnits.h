#pragma once

namespace orvel {
namespace scene {

// The texture units the model programs read. A mesh's maps take the units from
// kFirstMap on, one each, up to the shadow map's; the sky box sits at the top.
namespace unit {
constexpr int kFirstMap = 0;
constexpr int kShadowMap = 3;
constexpr int kMeshMaps = kShadowMap - kFirstMap; // most maps a mesh can bind
constexpr int kSkyFill = 14; // the sky box always blurred by its mip levels (fill light)
constexpr int kSky = 15;     // the sky box as it is drawn (mirrors)
} // namespace unit

} // namespace scene
} // namespace orvel
