#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/engine/text.h"
#include "platform/render/font_library.h"

namespace ot {

// Rendered lines of text as textures, drawn white and tinted when drawn, so one texture
// serves every colour. Keyed by text, pixel size, weight, wrap width and alignment;
// textures unused for a while are dropped, so counting labels do not pile up.
class TextCache {
 public:
  struct Rendered {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };
  struct Request {
    const std::string& text;
    int pixelSize;
    bool bold;
    int wrapWidth;  // pixels; 0 breaks only at newlines
    TextAlign align;
  };

  TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // An empty result for empty text or when rendering failed.
  Rendered get(const Request& request);
  // Called once per drawn frame: forgets textures not used for kKeepFrames frames.
  void endFrame();
  size_t size() const { return entries_.size(); }

  static constexpr int64_t kKeepFrames = 240;

 private:
  struct Entry {
    Rendered rendered;
    int64_t lastUsed = 0;
  };
  Rendered render(const Request& request);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::unordered_map<std::string, Entry> entries_;
  int64_t frame_ = 0;
};

}  // namespace ot
