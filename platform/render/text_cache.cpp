#include "platform/render/text_cache.h"

namespace ot {

namespace {

int ttfAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center: break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

std::string keyOf(const TextCache::Request& r) {
  return std::to_string(r.pixelSize) + (r.bold ? "b" : "r") + std::to_string(r.wrapWidth) + "/" +
         std::to_string(static_cast<int>(r.align)) + "|" + r.text;
}

}  // namespace

TextCache::~TextCache() {
  for (auto& entry : entries_) SDL_DestroyTexture(entry.second.rendered.texture);
}

TextCache::Rendered TextCache::get(const Request& request) {
  if (request.text.empty() || request.pixelSize <= 0) return {};
  std::string key = keyOf(request);
  auto it = entries_.find(key);
  if (it == entries_.end()) it = entries_.emplace(std::move(key), Entry{render(request), frame_}).first;
  it->second.lastUsed = frame_;
  return it->second.rendered;
}

TextCache::Rendered TextCache::render(const Request& request) {
  TTF_Font* font = fonts_.font(request.pixelSize, request.bold);
  if (!font) return {};
  TTF_SetFontWrappedAlign(font, ttfAlign(request.align));
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, request.text.c_str(), SDL_Color{255, 255, 255, 255},
                                     static_cast<Uint32>(std::max(request.wrapWidth, 0)));
  if (!surface) return {};
  Rendered out{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
  return out;
}

void TextCache::endFrame() {
  ++frame_;
  std::erase_if(entries_, [&](auto& entry) {
    if (frame_ - entry.second.lastUsed <= kKeepFrames) return false;
    SDL_DestroyTexture(entry.second.rendered.texture);
    return true;
  });
}

}  // namespace ot
