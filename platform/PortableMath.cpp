#include "platform/PortableMath.h"

#include <cmath>

namespace platform {

namespace {
// π/2 in three parts whose leading two have trailing zero bits, so that k × part is exact
// for the quarter turns k a float angle can hold with an accurate result (|k| < 2^20) and
// the reduction x − k·π/2 loses nothing there (Cody and Waite). Beyond that the result is
// still the same on every build, only no longer the true sine.
constexpr double kHalfPi1 = 1.57079632673412561417e+00;
constexpr double kHalfPi2 = 6.07710050630396597660e-11;
constexpr double kHalfPi3 = 2.02226624871116645580e-21;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;

// Taylor series around 0 for |r| ≤ π/4: the first term left out is below 2^-60 of the
// result, far below the float the result is rounded to.
double sinNearZero(double r) {
    if (r == 0.0) {
        return r; // ±0, with its sign
    }
    const double r2 = r * r;
    double sum = 1.0 / 355687428096000.0; // 1/17!
    sum = sum * r2 - 1.0 / 1307674368000.0;
    sum = sum * r2 + 1.0 / 6227020800.0;
    sum = sum * r2 - 1.0 / 39916800.0;
    sum = sum * r2 + 1.0 / 362880.0;
    sum = sum * r2 - 1.0 / 5040.0;
    sum = sum * r2 + 1.0 / 120.0;
    sum = sum * r2 - 1.0 / 6.0;
    return r + r * (r2 * sum);
}

double cosNearZero(double r) {
    const double r2 = r * r;
    double sum = 1.0 / 6402373705728000.0; // 1/18!
    sum = sum * r2 - 1.0 / 20922789888000.0;
    sum = sum * r2 + 1.0 / 87178291200.0;
    sum = sum * r2 - 1.0 / 479001600.0;
    sum = sum * r2 + 1.0 / 3628800.0;
    sum = sum * r2 - 1.0 / 40320.0;
    sum = sum * r2 + 1.0 / 720.0;
    sum = sum * r2 - 1.0 / 24.0;
    sum = sum * r2 + 0.5;
    return 1.0 - r2 * sum;
}

// The angle's quarter turn (0..3) and what is left of it, in −π/4 .. π/4.
struct Reduced {
    int quarter;
    double rest;
};

Reduced reduce(float radians) {
    const double x = radians;
    const double k = std::rint(x * kTwoOverPi);
    if (k == 0.0) {
        return {0, x}; // already near zero (and −0 keeps its sign)
    }
    const double rest = ((x - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
    // fmod is exact, so the quarter is right however large k is.
    double quarter = std::fmod(k, 4.0);
    if (quarter < 0.0) {
        quarter += 4.0;
    }
    return {static_cast<int>(quarter), rest};
}
} // namespace

float portableSin(float radians) {
    if (!std::isfinite(radians)) {
        return radians - radians; // NaN, as the C library gives
    }
    const Reduced angle = reduce(radians);
    switch (angle.quarter) {
    case 0:
        return static_cast<float>(sinNearZero(angle.rest));
    case 1:
        return static_cast<float>(cosNearZero(angle.rest));
    case 2:
        return static_cast<float>(-sinNearZero(angle.rest));
    default:
        return static_cast<float>(-cosNearZero(angle.rest));
    }
}

float portableCos(float radians) {
    if (!std::isfinite(radians)) {
        return radians - radians;
    }
    const Reduced angle = reduce(radians);
    switch (angle.quarter) {
    case 0:
        return static_cast<float>(cosNearZero(angle.rest));
    case 1:
        return static_cast<float>(-sinNearZero(angle.rest));
    case 2:
        return static_cast<float>(-cosNearZero(angle.rest));
    default:
        return static_cast<float>(sinNearZero(angle.rest));
    }
}

} // namespace platform
