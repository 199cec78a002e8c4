/*
 * Saves the picture as PNG through stb_image_write, from a reordered copy of the pixels.
 */
#include "platform/render/offscreen_target.h"

#include <cerrno>
#include <cstring>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace ot {

namespace {

// stb wants bytes in R, G, B, A order; the buffer holds ARGB words.
std::vector<unsigned char> rgbaBytes(const PixelBuffer& pixels) {
  std::vector<unsigned char> bytes;
  bytes.reserve(static_cast<size_t>(pixels.width()) * static_cast<size_t>(pixels.height()) * 4);
  for (int y = 0; y < pixels.height(); ++y) {
    const uint32_t* row = pixels.row(y);
    // The shifts pick red, green, blue and then alpha, so 0xFF102030 becomes the bytes 10 20 30
    // FF.
    for (int x = 0; x < pixels.width(); ++x)
      for (int shift : {16, 8, 0, 24}) bytes.push_back(static_cast<unsigned char>((row[x] >> shift) & 0xFFu));
  }
  return bytes;
}

}  // namespace

std::string OffscreenTarget::savePng(const std::string& path) const {
  std::vector<unsigned char> bytes = rgbaBytes(pixels_);
  // Cleared so that the message below cannot quote an earlier, unrelated error; if it is still 0
  // after a failure, no reason is added.
  errno = 0;
  if (stbi_write_png(path.c_str(), pixels_.width(), pixels_.height(), 4, bytes.data(), pixels_.width() * 4) == 0)
    return "cannot write " + path + (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string());
  return "";
}

}  // namespace ot
