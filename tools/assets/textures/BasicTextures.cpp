/*
 * Paints square single-colour images: solid scales its colour by noise and clamps the result to
 * [0, 1], while level fills all texels with one opaque grey.
 */
#include "BasicTextures.h"

#include "Noise.h"
#include "PaintMath.h"

namespace assets {

Image BasicTextures::solid(glm::vec3 colour, float variation, int size, int seed) {
    Image image(size, size);
    image.paint([=](float u, float v) {
        float n = Noise::fbm(glm::vec2(u, v) * 4.0f, 4, 4, seed);
        return paint::rgb(glm::clamp(colour * (1.0f + variation * n), 0.0f, 1.0f));
    });
    return image;
}

Image BasicTextures::level(float value, int size) {
    return Image(size, size, glm::vec4(glm::vec3(value), 1.0f));
}

} // namespace assets
