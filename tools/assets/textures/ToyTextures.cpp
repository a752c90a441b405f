/*
 * Paints toy textures as functions of u and v, each measuring how far a sample lies from a seam, a
 * dot or a mark and turning that into a soft-edged mix of colours. The polka dots are measured as
 * angles on the sphere, using directions worked out once by evenDirections(). The clock face works
 * in dial units and builds its hands with hand().
 */
#include "ToyTextures.h"

#include "Noise.h"
#include "PaintMath.h"

#include <vector>

namespace assets {

using paint::rgb;
using paint::smooth;

namespace {

// Directions spread evenly over the sphere (a Fibonacci lattice).
std::vector<glm::vec3> evenDirections(int count) {
    std::vector<glm::vec3> directions;
    const float golden = 2.39996323f;
    for (int i = 0; i < count; ++i) {
        // Equal steps in y cut the sphere into bands of equal area, which keeps the spacing even.
        // The half step keeps points off the poles: with 22 points, y runs from about 0.955 to
        // -0.955.
        float y = 1.0f - 2.0f * (i + 0.5f) / count;
        float r = std::sqrt(1.0f - y * y);
        // r is the radius of the circle at height y, so each direction has length 1 and can go
        // straight into a dot product.
        directions.push_back({r * std::cos(golden * i), y, r * std::sin(golden * i)});
    }
    return directions;
}

// A line from the dial's centre at `angle` (clockwise from twelve), `length` long and
// `width` wide; returns its coverage at point p.
float hand(glm::vec2 p, float angle, float length, float width) {
    // Sine in x and cosine in y make angle 0 point up and growing angles turn clockwise.
    glm::vec2 direction(std::sin(angle), std::cos(angle));
    float along = glm::dot(p, direction);
    float across = std::abs(p.x * direction.y - p.y * direction.x);
    // The line starts about 0.05 behind the centre, which gives a hand its short tail.
    float inside = smooth(-0.05f, -0.04f, along) * (1.0f - smooth(length - 0.01f, length, along));
    return inside * (1.0f - smooth(width * 0.5f - 0.004f, width * 0.5f + 0.004f, across));
}

} // namespace

Image ToyTextures::rainbowBall() {
    static const glm::vec3 kGores[6] = {{0.92f, 0.12f, 0.12f}, {1.0f, 0.55f, 0.05f},
                                        {1.0f, 0.88f, 0.1f},   {0.15f, 0.72f, 0.22f},
                                        {0.12f, 0.38f, 0.92f}, {0.58f, 0.18f, 0.78f}};
    Image image(512, 256);
    image.paint(
        [](float u, float v) {
            float gore = u * 6.0f;
            // Truncation picks the gore, so u = 0.5 gives index 3, the green one. The remainder
            // turns u = 1 into index 0, where the array would otherwise be read past its end.
            int index = static_cast<int>(gore) % 6;
            glm::vec3 colour = kGores[index];
            float seam = paint::fromWhole(gore);
            float latitude = std::abs(v - 0.5f) * 2.0f;
            // latitude is 0 at the equator and 1 at a pole, so the white caps begin near v = 0.075
            // and 0.925. The maximum joins them to the seams.
            float white =
                std::max(1.0f - smooth(0.01f, 0.03f, seam), smooth(0.84f, 0.86f, latitude));
            return rgb(glm::mix(colour, glm::vec3(0.97f), white));
        },
        2);
    return image;
}

Image ToyTextures::polkaDotBall() {
    std::vector<glm::vec3> dots = evenDirections(22);
    Image image(512, 256);
    image.paint(
        [&dots](float u, float v) {
            glm::vec3 d = paint::sphereDirection(u, v);
            // The largest dot product belongs to the closest dot. Starting at 0 passes over dots
            // more than 90 degrees away, which could not colour this sample, as a dot ends at 0.28
            // radians.
            float nearest = 0.0f;
            for (const glm::vec3& dot : dots) {
                nearest = std::max(nearest, glm::dot(d, dot));
            }
            // Rounding can carry the dot product of two unit vectors just above 1, where acos
            // gives NaN; the clamp prevents that.
            float angle = std::acos(glm::clamp(nearest, -1.0f, 1.0f));
            float white = 1.0f - smooth(0.26f, 0.28f, angle);
            return rgb(glm::mix(glm::vec3(0.88f, 0.1f, 0.14f), glm::vec3(0.98f), white));
        },
        2);
    return image;
}

Image ToyTextures::lifePreserver() {
    Image image(512, 128);
    image.paint(
        [](float u, float v) {
            float band = u * 8.0f;
            // Even bands are red and odd ones white. The total of 8 is even, so the white band 7
            // meets the red band 0 where the ring closes.
            bool red = (static_cast<int>(band) % 2) == 0;
            glm::vec3 colour = red ? glm::vec3(0.9f, 0.1f, 0.08f) : glm::vec3(0.97f, 0.96f, 0.93f);
            // A soft line where two bands meet, and a little canvas weave.
            float seam = 1.0f - smooth(0.0f, 0.015f, paint::fromWhole(band));
            float weave = Noise::fbm(glm::vec2(u * 64.0f, v * 16.0f), 64, 2, 7) * 0.04f;
            return rgb(colour * (1.0f - 0.25f * seam + weave));
        },
        2);
    return image;
}

Image ToyTextures::clockFace() {
    Image image(256, 256);
    image.paint(
        [](float u, float v) {
            glm::vec2 p = glm::vec2(u, v) * 2.0f - 1.0f; // dial radius 1
            float r = glm::length(p);
            // x comes first here, so the angle starts at twelve and grows clockwise: the point (1,
            // 0) gives a quarter turn, which is hour 3.
            float angle = std::atan2(p.x, p.y);
            float ink = 0.0f;
            // Hour and minute marks near the rim.
            float hourStep =
                paint::fromWhole(angle / paint::kTwoPi * 12.0f) * paint::kTwoPi / 12.0f * r;
            float minuteStep =
                paint::fromWhole(angle / paint::kTwoPi * 60.0f) * paint::kTwoPi / 60.0f * r;
            // Both steps are arc lengths, an angle times r, so a mark keeps its width instead of
            // widening towards the rim. Hour marks start near r = 0.67, minute marks near 0.79,
            // and both end by 0.86.
            ink = std::max(ink, (1.0f - smooth(0.03f, 0.04f, hourStep)) * smooth(0.66f, 0.67f, r) *
                                    (1.0f - smooth(0.85f, 0.86f, r)));
            ink = std::max(ink, (1.0f - smooth(0.008f, 0.014f, minuteStep)) *
                                    smooth(0.78f, 0.79f, r) * (1.0f - smooth(0.85f, 0.86f, r)));
            // Hands at ten past ten, and the centre cap.
            ink = std::max(ink,
                           hand(p, paint::kTwoPi * (10.0f + 10.0f / 60.0f) / 12.0f, 0.45f, 0.07f));
            // This hand stands at 60 degrees. The hour hand above has moved on with the minutes,
            // to 10 1/6 hours or 305 degrees.
            ink = std::max(ink, hand(p, paint::kTwoPi * 10.0f / 60.0f, 0.7f, 0.045f));
            ink = std::max(ink, 1.0f - smooth(0.06f, 0.07f, r));
            // The second hand, at 240 degrees, is kept out of `ink` because it is red; it is mixed
            // in afterwards and so crosses over the black hands and the cap.
            float second = hand(p, paint::kTwoPi * 40.0f / 60.0f, 0.75f, 0.015f);
            // A dark ring at the rim.
            float ring = smooth(0.9f, 0.91f, r);
            glm::vec3 colour = glm::mix(glm::vec3(0.97f, 0.96f, 0.9f), glm::vec3(0.06f), ink);
            colour = glm::mix(colour, glm::vec3(0.85f, 0.1f, 0.1f), second);
            // The ring has no outer limit, so it also fills the corners of the square, where r
            // reaches 1.41.
            return rgb(glm::mix(colour, glm::vec3(0.2f), ring));
        },
        2);
    return image;
}

} // namespace assets
