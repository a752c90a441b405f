#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace assets {

// A picture of 0..1 colours, written to the file as they are (no gamma step). Row 0 is the bottom
// row, as in texture space, where v grows upwards; pixel centres sit at ((x + 0.5) / width, (y +
// 0.5) / height).
class Image {
  public:
    // Colour of one pixel from its texture coordinates u, v in [0, 1).
    using Painter = std::function<glm::vec4(float u, float v)>;

    Image(int width, int height, glm::vec4 fill = glm::vec4(0, 0, 0, 1));

    int width() const { return width_; }
    int height() const { return height_; }
    glm::vec4& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const glm::vec4& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    // Paints every pixel with `painter`, averaging `samples` x `samples` points per pixel.
    void paint(const Painter& painter, int samples = 1);
    // Bilinear sample at u, v with the image repeating in both directions.
    glm::vec4 sample(float u, float v) const;

    // Writes the image as PNG or TGA (chosen by the extension), 24 bits without alpha or
    // 32 bits with it. Returns false when the file cannot be written.
    bool save(const std::string& path, bool withAlpha = false) const;

  private:
    int width_;
    int height_;
    std::vector<glm::vec4> pixels_;
};

} // namespace assets
