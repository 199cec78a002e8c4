/*
 * Draws text masks with SDL_ttf. open() starts the library and tries both weights at size 16, so a
 * missing font file is reported at once and not at the first label. render() fetches a cached
 * font, lets SDL_ttf wrap and align the lines, and keeps just the alpha of the result as coverage.
 */
#include "platform/render/font_library.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

namespace ot {

namespace {

constexpr int kLargestSize = 400;

int ttfAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center: break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

// Expects an ARGB8888 surface, since it reads whole 32-bit words and takes the top byte as alpha.
// The mask is packed with no padding between rows.
TextMask coverageOf(SDL_Surface* argb) {
  TextMask mask;
  mask.width = argb->w;
  mask.height = argb->h;
  mask.coverage.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    // Rows are pitch bytes apart, which can be more than four times the width, so each row is
    // located in bytes first.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                      static_cast<ptrdiff_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x)
      mask.coverage[static_cast<size_t>(y) * argb->w + x] = static_cast<uint8_t>(row[x] >> 24);
  }
  SDL_UnlockSurface(argb);
  return mask;
}

}  // namespace

struct FontLibrary::Faces {
  std::string regularPath;
  std::string boldPath;
  std::map<std::pair<int, bool>, TTF_Font*> fonts;

  // Null only if the file went away since open().
  TTF_Font* font(int pixelSize, bool bold) {
    // Clamped before the key is built, so sizes 0 and 1 share one entry.
    pixelSize = std::clamp(pixelSize, 1, kLargestSize);
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* opened = TTF_OpenFont((bold ? boldPath : regularPath).c_str(), pixelSize);
    if (opened) fonts.emplace(key, opened);
    return opened;
  }
};

std::unique_ptr<FontLibrary> FontLibrary::open(const std::string& directory, std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("cannot start the font library: ") + TTF_GetError();
    return nullptr;
  }
  auto faces = std::make_unique<Faces>();
  faces->regularPath = directory + "/DejaVuSans.ttf";
  faces->boldPath = directory + "/DejaVuSans-Bold.ttf";
  // Once the library object exists, its destructor undoes TTF_Init, also on the failed return
  // below.
  std::unique_ptr<FontLibrary> library(new FontLibrary(std::move(faces)));
  for (bool bold : {false, true})
    if (!library->faces_->font(16, bold)) {
      error = "cannot open font " + (bold ? library->faces_->boldPath : library->faces_->regularPath) +
              " (install fonts-dejavu-core)";
      return nullptr;
    }
  return library;
}

FontLibrary::FontLibrary(std::unique_ptr<Faces> faces) : faces_(std::move(faces)) {}

FontLibrary::~FontLibrary() {
  // Fonts must be closed before TTF_Quit shuts the library down.
  for (auto& entry : faces_->fonts) TTF_CloseFont(entry.second);
  TTF_Quit();
}

TextMask FontLibrary::render(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align) {
  TTF_Font* font = faces_->font(pixelSize, bold);
  if (!font) return {};
  // The font is cached and shared between calls, so the alignment is set before each drawing and
  // not left from the last one.
  TTF_SetFontWrappedAlign(font, ttfAlign(align));
  // White at full opacity leaves the glyph's coverage in the alpha channel. A negative wrap width
  // becomes 0, as the cast to unsigned would otherwise make it huge.
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(wrapWidth, 0)));
  if (!surface) return {};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (!argb) return {};
  TextMask mask = coverageOf(argb);
  SDL_FreeSurface(argb);
  return mask;
}

}  // namespace ot
