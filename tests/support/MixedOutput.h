#pragma once

#include <string>
#include <vector>

// What the sound engines of this test process actually mixed: OpenAL Soft is pointed at its
// file-writing backend, which records the device's output in real time into a WAV file
// from the moment the first engine exists until the last one is released.
class MixedOutput {
  public:
    // Routes OpenAL Soft's output into the file. Call before the first engine of the process
    // is created: the library reads its configuration once.
    static void routeToFile();
    // The file the mix is written to.
    static std::string filePath();
    // Seconds mixed so far by the device of the current OpenAL context (every engine call
    // makes its own context current): a change made now is heard from this point of the mix.
    static double clock();
    // Waits until the device has mixed up to `mixSeconds` on its clock(). Tests judge what
    // they hear by the mix, not the wall clock: on a loaded machine the mixer may fall behind
    // or the test may wake late, and only the mix says what has been played. Throws when the
    // mix does not get there within a minute of wall time.
    static void waitUntil(double mixSeconds);

    // Where in the mix a change took effect: not before `before`, surely by `after`. A test
    // held up mid-change widens the span instead of moving the change.
    struct Moment {
        double before;
        double after;
    };
    // Makes `change` (engine calls) and says where in the mix it took effect.
    template <typename Change> static Moment at(Change change) {
        Moment moment{clock(), 0.0};
        change();
        moment.after = clock();
        return moment;
    }
    // Reads the finished mix, both channels summed to one.
    static MixedOutput read();

    // Amplitude of the sine at `frequency` Hz within [fromSeconds, toSeconds) of the mix.
    double toneLevel(double frequency, double fromSeconds, double toSeconds) const;
    // Length of the mix in seconds.
    double seconds() const;

    std::vector<float> samples;
    int sampleRate = 0;
};
