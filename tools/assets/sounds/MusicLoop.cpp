/*
 * Composes a looping stereo tune from note tables. compose runs three layer functions over the
 * same empty song; each turns positions in eighths into frames with frameAt and mixes Synth notes
 * there with wrapping on. Normalising comes last because it must see the sum of all the layers.
 * The bar count, the eighth's length and kSeconds have to agree: 16 bars * 8 eighths * 0.25 s = 32
 * s.
 */
#include "MusicLoop.h"

#include "Signal.h"
#include "SoundFile.h"
#include "Synth.h"

#include <filesystem>

namespace assets {

namespace {

constexpr double kEighth = 0.25; // seconds at 120 beats per minute
constexpr int kBars = 16;
constexpr float kMusicPeak = 0.75f;

// One bar's harmony. kArpeggio indexes the tones from 0 to 3.
struct Chord {
    int bass;     // MIDI note of the root in the bass
    int tones[4]; // arpeggio notes
};

// One chord per bar: C, Am, F, G, C, Am, Dm, G, played twice.
const Chord kChords[8] = {{36, {60, 64, 67, 72}}, {45, {57, 60, 64, 69}}, {41, {60, 65, 69, 72}},
                          {43, {59, 62, 67, 71}}, {36, {60, 64, 67, 72}}, {45, {57, 60, 64, 69}},
                          {38, {62, 65, 69, 74}}, {43, {59, 62, 67, 71}}};

// One melody note. Starts stay below 64, the eighths in eight bars, because addMelody offsets its
// second pass by that much.
struct Note {
    int start;  // in eighths from the start of the melody
    int length; // in eighths
    int pitch;  // MIDI note
};

// The eight-bar tune.
const Note kMelody[] = {
    {0, 2, 67},  {2, 1, 72},  {3, 1, 76},  {4, 2, 79},  {6, 2, 76},               // C
    {8, 3, 81},  {11, 1, 79}, {12, 2, 76}, {14, 2, 72},                           // Am
    {16, 1, 77}, {17, 1, 81}, {18, 2, 84}, {20, 2, 81}, {22, 2, 77},              // F
    {24, 4, 79}, {28, 2, 74}, {30, 2, 71},                                        // G
    {32, 1, 72}, {33, 1, 76}, {34, 1, 79}, {35, 1, 84}, {36, 2, 83}, {38, 2, 79}, // C
    {40, 2, 81}, {42, 2, 76}, {44, 1, 81}, {45, 1, 83}, {46, 2, 84},              // Am
    {48, 2, 86}, {50, 1, 84}, {51, 1, 81}, {52, 2, 77}, {54, 2, 74},              // Dm
    {56, 3, 79}, {59, 1, 77}, {60, 2, 74}, {62, 2, 71},                           // G
};

// Eighth 3 falls at 0.75 s, which is frame 33075 at 44.1 kHz.
long frameAt(double eighths) {
    return static_cast<long>(eighths * kEighth * Signal::kSampleRate);
}

void addBassAndChords(Signal& song) {
    static const int kArpeggio[8] = {0, 1, 2, 3, 2, 1, 2, 1};
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[bar % 8];
        int base = bar * 8;
        for (int beat : {0, 3, 4, 6}) {
            // The bass jumps up an octave on the fourth eighth only: in the C bar it plays 36, 48,
            // 36, 36.
            int note = chord.bass + (beat == 3 ? 12 : 0);
            song.mix(frameAt(base + beat), Synth::pluck(Synth::noteFrequency(note), 0.6), 0.55f,
                     0.55f, true);
        }
        for (int step = 0; step < 8; ++step) {
            float f = Synth::noteFrequency(chord.tones[kArpeggio[step]]);
            // Each note rings 0.7 s over a step of 0.25 s, so neighbours overlap. The song's last
            // one starts at 31.75 s and wraps 0.45 s into the beginning.
            song.mix(frameAt(base + step), Synth::marimba(f, 0.7), 0.3f, 0.18f, true);
        }
    }
}

void addMelody(Signal& song) {
    for (int pass = 0; pass < 2; ++pass) {
        for (const Note& note : kMelody) {
            double start = pass * 64 + note.start;
            float f = Synth::noteFrequency(note.pitch);
            // Holding 90 percent of the written length separates the notes: two eighths sound for
            // 0.45 s plus the lead's release. The channel gains lean the opposite way to the
            // marimba's.
            song.mix(frameAt(start), Synth::lead(f, note.length * kEighth * 0.9), 0.16f, 0.24f,
                     true);
            if (pass == 1) {
                // The second time round a bell doubles the tune an octave up.
                song.mix(frameAt(start), Synth::bell(f * 2.0f, 0.8), 0.08f, 0.12f, true);
            }
        }
    }
}

void addDrums(Signal& song) {
    // Rendered once, as every kick is identical; snares and hats take a new seed per beat.
    std::vector<float> kick = Synth::kick();
    for (int beat = 0; beat < kBars * 4; ++beat) {
        // A beat is two eighths. Kicks fall on the even beats, snares on the odd ones and hats
        // halfway between.
        double at = beat * 2.0;
        if (beat % 2 == 0) {
            song.mix(frameAt(at), kick, 0.6f, 0.6f, true);
        } else {
            song.mix(frameAt(at), Synth::snare(static_cast<uint32_t>(beat)), 0.22f, 0.26f, true);
        }
        song.mix(frameAt(at + 1.0), Synth::hat(static_cast<uint32_t>(beat + 500)), 0.08f, 0.12f,
                 true);
    }
}

} // namespace

Signal MusicLoop::compose() {
    Signal song(2, kSeconds);
    addBassAndChords(song);
    addMelody(song);
    addDrums(song);
    song.normalise(kMusicPeak);
    return song;
}

void MusicLoop::generate(const std::string& dataFolder) {
    std::filesystem::create_directories(dataFolder + "/Media");
    SoundFile::write(dataFolder + "/Media/background.wav", compose());
}

} // namespace assets
