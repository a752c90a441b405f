#pragma once

#include <vector>

namespace assets {

// A sound being put together: interleaved float samples at 44.1 kHz, nominally in
// [-1, 1]. Parts are mixed in at a frame offset, optionally wrapping around the end so a
// loop's last notes ring on into its beginning.
class Signal {
  public:
    static constexpr int kSampleRate = 44100;
    static constexpr float kTwoPi = 6.28318531f;

    Signal(int channels, double seconds);

    int channels() const { return channels_; }
    long frames() const { return static_cast<long>(samples_.size()) / channels_; }
    const std::vector<float>& samples() const { return samples_; }

    // Adds `mono` starting at `frame`, with one gain per channel (left, right; the left
    // gain only for a mono signal). Past the end it wraps to the start when `wrap` is set
    // and is cut off otherwise.
    void mix(long frame, const std::vector<float>& mono, float left, float right, bool wrap);
    // The largest absolute sample.
    float peak() const;
    // Scales the whole signal so its peak is `target`.
    void normalise(float target);

  private:
    int channels_;
    std::vector<float> samples_;
};

} // namespace assets
