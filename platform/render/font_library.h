#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/text.h"

namespace ot {

// White text as one coverage byte per pixel, row by row.
struct TextMask {
  std::vector<uint8_t> coverage;
  int width = 0;
  int height = 0;
};

// DejaVu Sans and Sans Bold, opened once per pixel size. The desktop draws them with SDL_ttf,
// the web build with stb_truetype.
class FontLibrary {
 public:
  // Null with a reason when the font files cannot be opened.
  static std::unique_ptr<FontLibrary> open(const std::string& directory, std::string& error);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Lines broken at newlines and, when wrapWidth is above 0, between words to fit it. Empty
  // when there is nothing to draw or the font went away.
  TextMask render(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align);

 private:
  struct Faces;
  explicit FontLibrary(std::unique_ptr<Faces> faces);

  std::unique_ptr<Faces> faces_;
};

}  // namespace ot
