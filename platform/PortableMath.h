#pragma once

namespace platform {

// Sine and cosine that give the same bits on every build of the game: the C libraries we are
// built with (glibc on the desktop, musl in the browser) may differ in the last bit of
// sinf/cosf, and one bit is enough for a replay's state to part after a few seconds. These
// use only additions, multiplications and exactly rounded library calls (rint, fmod), in
// double precision, and round once to float at the end, so the result is the correctly
// rounded sine or cosine in all but vanishingly rare cases, and always the same one.
// The game's moves and layout turn with these; the picture may keep the C library's.
float portableSin(float radians);
float portableCos(float radians);

} // namespace platform
