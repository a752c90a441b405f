/*
 * Draws the icon from signed distances and writes it once for each size. A shape function gives a
 * distance that is negative inside, inside() turns that into coverage, and over() blends a colour
 * in by it. Later shapes therefore hide earlier ones, and the order of the calls in head() is the
 * stacking order. paint() lays the head over the water and uses the rounded square for the alpha
 * alone.
 */
#include "GameIcon.h"

#include "Image.h"
#include "ModelFolder.h"
#include "PaintMath.h"

#include <algorithm>
#include <string>

namespace assets {

using paint::smooth;

namespace {

// Width of the soft edge of every shape, in icon units (the icon spans -1..1).
constexpr float kIconEdge = 0.012f;

// Coverage of a shape whose signed distance (negative inside) is `distance`.
float inside(float distance) {
    // The ramp is centred on the outline and 0.024 units wide in all, which is about 0.6 of a
    // pixel in a 48 pixel icon and 3 pixels in a 256 pixel one.
    return 1.0f - smooth(-kIconEdge, kIconEdge, distance);
}

float circle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

// Approximate distance to an ellipse: zero on the outline and right in sign, but scaled by the
// smaller radius elsewhere. With radii (0.7, 0.6), a point 0.07 beyond the right end gives 0.06.
// Both radii must be above zero.
float ellipse(glm::vec2 p, glm::vec2 centre, glm::vec2 radii) {
    glm::vec2 q = (p - centre) / radii;
    return (glm::length(q) - 1.0f) * std::min(radii.x, radii.y);
}

// Signed distance to a square of half side `half` with corners rounded by `round`.
float roundedSquare(glm::vec2 p, float half, float round) {
    // q is measured from the centre of the corner's arc. For half 0.96 and round 0.22, the point
    // (0.96, 0) gives q = (0.22, -0.74), so the length is 0.22, the inner term 0 and the result 0:
    // on the edge.
    glm::vec2 q = glm::abs(p) - glm::vec2(half - round);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - round;
}

// Signed distance to the triangle a, b, c (any winding).
float triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    auto edge = [&](glm::vec2 from, glm::vec2 to) {
        glm::vec2 e = to - from, w = p - from;
        // The clamp keeps the nearest point on the edge itself and not on its extension. The two
        // ends must differ, or the division is by zero.
        glm::vec2 nearest = from + e * glm::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        return glm::length(p - nearest);
    };
    float d = std::min({edge(a, b), edge(b, c), edge(c, a)});
    auto side = [&](glm::vec2 from, glm::vec2 to) {
        glm::vec2 e = to - from, w = p - from;
        return e.x * w.y - e.y * w.x;
    };
    float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
    // A point inside lies on the same side of all three edges. Both signs are accepted because
    // head() mirrors its ears with side = -1 and 1, which reverses the winding.
    bool in = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    return in ? -d : d;
}

// Distance to the segment a-b minus half its width: a stroke.
float stroke(glm::vec2 p, glm::vec2 a, glm::vec2 b, float width) {
    glm::vec2 e = b - a;
    // Clamping t to the segment gives the stroke round ends; a and b must be different points.
    float t = glm::clamp(glm::dot(p - a, e) / glm::dot(e, e), 0.0f, 1.0f);
    return glm::length(p - (a + e * t)) - 0.5f * width;
}

glm::vec3 over(glm::vec3 below, glm::vec3 colour, float coverage) {
    return glm::mix(below, colour, coverage);
}

// The pool behind the head: deep blue at the bottom, light at the top, with ripples.
glm::vec3 water(glm::vec2 p) {
    glm::vec3 deep(0.05f, 0.33f, 0.62f), light(0.35f, 0.75f, 0.95f);
    glm::vec3 c = glm::mix(deep, light, smooth(-1.0f, 1.0f, p.y));
    // The inner sine moves the phase by up to 3 radians, so the ripples sway by up to 3 / 18,
    // about 0.17 units, up and down.
    float ripple = std::sin(18.0f * p.y + 3.0f * std::sin(4.0f * p.x));
    return c + glm::vec3(0.08f) * smooth(0.85f, 1.0f, ripple) * smooth(0.2f, -0.6f, p.y);
}

// The cat's head, ears, eyes, nose and whiskers over `below`.
glm::vec3 head(glm::vec2 p, glm::vec3 below) {
    const glm::vec3 fur(0.93f, 0.55f, 0.18f), dark(0.55f, 0.27f, 0.08f), pink(0.95f, 0.55f, 0.6f);
    const glm::vec3 muzzle(0.99f, 0.9f, 0.78f), eye(0.45f, 0.8f, 0.25f), ink(0.08f, 0.06f, 0.05f);
    glm::vec3 c = below;
    for (float side : {-1.0f, 1.0f}) {
        glm::vec2 a(side * 0.62f, 0.05f), b(side * 0.58f, 0.86f), t(side * 0.12f, 0.42f);
        // Taking 0.03 off the distance grows the triangle by that much on every side. The fur
        // drawn next covers the middle and leaves a dark rim.
        c = over(c, dark, inside(triangle(p, a, b, t) - 0.03f));
        c = over(c, fur, inside(triangle(p, a, b, t)));
        glm::vec2 ia(side * 0.5f, 0.2f), ib(side * 0.54f, 0.7f), it(side * 0.25f, 0.38f);
        c = over(c, pink, inside(triangle(p, ia, ib, it)));
    }
    glm::vec2 centre(0.0f, -0.08f);
    glm::vec2 radii(0.7f, 0.6f);
    // The skull comes after the ears so that it hides their lower corners; its dark ellipse is
    // 0.03 larger than the coat and becomes the outline.
    c = over(c, dark, inside(ellipse(p, centre, radii + glm::vec2(0.03f))));
    // Stripes on the forehead, shaded round the head.
    float stripes = 0.0f;
    // The strokes lean together towards the nose: the one at x = 0.18 ends at 0.126. The maximum
    // merges them without darkening any overlap twice.
    for (float x : {-0.18f, 0.0f, 0.18f}) {
        stripes = std::max(stripes,
                           inside(stroke(p, glm::vec2(x, 0.5f), glm::vec2(x * 0.7f, 0.3f), 0.07f)));
    }
    // The light is brightest at (-0.2, 0.17), up and to the left of the centre, and weakens with
    // distance; the clamp keeps the far side from falling below 0.6.
    float shade = 1.0f - 0.25f * glm::length((p - centre - glm::vec2(-0.2f, 0.25f)) / radii);
    glm::vec3 coat = glm::mix(fur, dark, 0.7f * stripes) * glm::clamp(shade, 0.6f, 1.1f);
    c = over(c, coat, inside(ellipse(p, centre, radii)));
    for (float side : {-1.0f, 1.0f}) {
        c = over(c, muzzle, inside(ellipse(p, glm::vec2(side * 0.13f, -0.36f), {0.18f, 0.15f})));
    }
    for (float side : {-1.0f, 1.0f}) {
        // Each eye is a stack of dark rim, green iris, slit pupil and glint. The glint's offset is
        // not multiplied by side, so both eyes catch the light from the same direction.
        glm::vec2 e(side * 0.27f, 0.02f);
        c = over(c, ink, inside(ellipse(p, e, {0.15f, 0.13f})));
        c = over(c, eye, inside(ellipse(p, e, {0.125f, 0.105f})));
        c = over(c, ink, inside(ellipse(p, e, {0.035f, 0.095f})));
        c = over(c, glm::vec3(1.0f), inside(circle(p, e + glm::vec2(0.04f, 0.04f), 0.025f)));
        for (float tilt : {-0.08f, 0.04f}) {
            // The two whiskers on a side spread outwards: the lower runs from y = -0.40 to -0.42,
            // the upper from -0.34 to -0.24.
            glm::vec2 root(side * 0.25f, -0.36f + tilt * 0.5f);
            glm::vec2 tip(side * 0.85f, -0.3f + tilt * 1.5f);
            c = over(c, glm::vec3(0.98f), inside(stroke(p, root, tip, 0.018f)));
        }
    }
    c = over(c, pink, inside(triangle(p, {-0.08f, -0.2f}, {0.08f, -0.2f}, {0.0f, -0.29f})));
    return c;
}

} // namespace

Image GameIcon::paint(int size) {
    Image icon(size, size);
    icon.paint(
        [](float u, float v) {
            // Maps u and v from 0..1 to the -1..1 icon units in which the shapes are given.
            glm::vec2 p(2.0f * u - 1.0f, 2.0f * v - 1.0f);
            float badge = roundedSquare(p, 0.96f, 0.22f);
            glm::vec3 c = head(p, water(p));
            return glm::vec4(c, inside(badge));
        },
        3);
    return icon;
}

void GameIcon::generate(const std::string& dataFolder) {
    ModelFolder folder(dataFolder, "Models/icon");
    for (int size : kSizes) {
        folder.saveImage("lidorra-" + std::to_string(size) + ".png", paint(size), true);
    }
}

} // namespace assets
