#pragma once

#include <string>

class Screenshot;

// Compares a frame with its reference kept beside the tests (tests/reference-frames). A change
// that reorders arithmetic may move a channel by a few levels in a few pixels; anything more
// is a changed picture.
//
// With LIDORRA_RENEW_REFERENCES=1 set, the frame is written as the new reference instead; with
// LIDORRA_FRAMES_TO=FOLDER set, into that folder, and compared with nothing.
namespace support {

// Adds a test failure naming `name` when `shot` differs from its reference, and keeps the
// frame in the temporary folder to look at.
void expectReferenceFrame(const Screenshot& shot, const std::string& name);

} // namespace support
