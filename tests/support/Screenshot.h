#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The pixels of one X window, captured with ImageMagick's import; row 0 is the top row.
class Screenshot {
  public:
    Screenshot() = default;
    // Captures the window with the given X id; empty (width 0) if the capture failed.
    explicit Screenshot(const std::string& windowId);
    // The pixels of the current read framebuffer of the current GL context.
    static Screenshot readFramebuffer(int width, int height);
    // What `draw` draws alone into an off-screen target of `width` x `height`, cleared black,
    // with alpha blending on and no depth test, in the current GL context; the window's
    // framebuffer is bound again afterwards.
    static Screenshot ofDrawing(int width, int height, const std::function<void()>& draw);
    // A PNG file written by savePng; empty (width 0) if it cannot be read.
    static Screenshot loadPng(const std::string& path);

    // Red, green and blue of the pixel at column x, row y counted from the top.
    const std::uint8_t* pixel(int x, int y) const { return &rgb[(y * width + x) * 3]; }

    // Writes the capture as a PNG, to look at when a test fails.
    void save(const std::string& path) const;
    // Writes the pixels as a PNG file; false when it cannot be written.
    bool savePng(const std::string& path) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

  private:
    std::string png;
};
