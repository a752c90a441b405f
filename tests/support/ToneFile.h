#pragma once

#include <string>

// Writes a sine tone of `frequency` Hz, `seconds` long, at amplitude 0.4, mono 44.1 kHz,
// as a 16-bit WAV or (with `mp3`) an MP3 file, creating the folder as needed.
void writeToneFile(const std::string& path, double frequency, double seconds, bool mp3 = false);
