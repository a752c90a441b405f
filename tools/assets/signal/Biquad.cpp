/*
 * Filters one sample at a time from the last two inputs and outputs, with coefficients that tune
 * can replace between samples while that history carries on.
 */
#include "Biquad.h"

#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace assets {

Biquad::Biquad(Kind kind, float frequency, float q) : kind_(kind), q_(q) {
    tune(frequency);
}

void Biquad::tune(float frequency) {
    // Keeps the corner between 10 Hz and 19845 Hz, below half the sample rate.
    float f = std::clamp(frequency, 10.0f, 0.45f * Signal::kSampleRate);
    float w = 6.28318531f * f / Signal::kSampleRate;
    float alpha = std::sin(w) / (2.0f * q_);
    float c = std::cos(w);
    float a0 = 1.0f + alpha;
    switch (kind_) {
    case Kind::LowPass:
        b0_ = (1.0f - c) * 0.5f;
        b1_ = 1.0f - c;
        b2_ = b0_;
        break;
    case Kind::HighPass:
        b0_ = (1.0f + c) * 0.5f;
        b1_ = -(1.0f + c);
        b2_ = b0_;
        break;
    case Kind::BandPass:
        b0_ = alpha;
        b1_ = 0.0f;
        b2_ = -alpha;
        break;
    }
    // Dividing by a0 lets process leave the current output unscaled.
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2.0f * c / a0;
    a2_ = (1.0f - alpha) / a0;
}

float Biquad::process(float x) {
    float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value must be shifted before the newer one is overwritten.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

} // namespace assets
