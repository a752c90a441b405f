#pragma once

namespace assets {

// A second-order filter section (the audio cookbook's forms), whose corner may move from
// sample to sample for sweeps.
class Biquad {
  public:
    enum class Kind { LowPass, HighPass, BandPass };

    Biquad(Kind kind, float frequency, float q);

    // Moves the corner (or centre) frequency, in hertz.
    void tune(float frequency);
    float process(float x);

  private:
    Kind kind_;
    float q_;
    float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

} // namespace assets
