/*
 * Opens the two DejaVu faces through SDL_ttf and keeps one handle for each clamped pixel size and
 * weight.
 */
#include "platform/render/font_library.h"

#include <algorithm>

namespace ot {

namespace {
constexpr int kLargestSize = 400;
}

std::unique_ptr<FontLibrary> FontLibrary::open(const std::string& directory, std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("cannot start the font library: ") + TTF_GetError();
    return nullptr;
  }
  // From here the destructor closes the fonts and calls TTF_Quit, so the failed return below also
  // balances TTF_Init.
  std::unique_ptr<FontLibrary> library(
      new FontLibrary(directory + "/DejaVuSans.ttf", directory + "/DejaVuSans-Bold.ttf"));
  for (bool bold : {false, true})
    if (!library->font(16, bold)) {
      error =
          "cannot open font " + (bold ? library->boldPath_ : library->regularPath_) + " (install fonts-dejavu-core)";
      return nullptr;
    }
  return library;
}

FontLibrary::~FontLibrary() {
  for (auto& entry : fonts_) TTF_CloseFont(entry.second);
  TTF_Quit();
}

TTF_Font* FontLibrary::font(int pixelSize, bool bold) {
  // Clamped before the key is built, so sizes 400 and 900 share one entry.
  pixelSize = std::clamp(pixelSize, 1, kLargestSize);
  auto key = std::make_pair(pixelSize, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* opened = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), pixelSize);
  // A failed open is not stored, so the next call tries again.
  if (opened) fonts_.emplace(key, opened);
  return opened;
}

}  // namespace ot
