#pragma once

#include <glm/glm.hpp>
#include <string>

namespace assets {

// The six faces of the cloudy sky box. Every texel's colour is one function of its view
// direction, and each face is laid out the way a GL cube map addresses it, so the faces
// meet without seams once loaded (image top row first) into their cube-map faces:
// lf -> +X, rt -> -X, up -> +Y, dn -> -Y, ft -> +Z, bk -> -Z.
class SkyGenerator {
  public:
    // Face side in pixels.
    static constexpr int kFaceSize = 512;

    // Writes Models/cubemap/clouds/clouds_{lf,rt,up,dn,ft,bk}.tga.
    static void generate(const std::string& dataFolder);

    // Colour of the sky seen in `direction` (need not be unit length).
    static glm::vec3 colour(glm::vec3 direction);
    // The view direction of the point (s, t) in [0, 1] of cube-map face `face`
    // (0 = +X ... 5 = -Z), with t = 0 on the image's top row, as GL addresses faces.
    static glm::vec3 direction(int face, float s, float t);
};

} // namespace assets
