#include "platform/render/text_cache.h"

#include <algorithm>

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

}  // namespace

size_t TextCache::KeyHash::operator()(const Request& r) const {
  size_t h = std::hash<std::string_view>{}(r.text);
  for (size_t part : {static_cast<size_t>(r.pixelSize), static_cast<size_t>(r.bold), static_cast<size_t>(r.wrapWidth),
                      static_cast<size_t>(r.align)})
    h = h * 31 + part;
  return h;
}

TextCache::Rendered TextCache::get(const Request& request) {
  if (request.text.empty() || request.pixelSize <= 0) return {};
  auto it = entries_.find(request);
  if (it == entries_.end())
    it = entries_
             .emplace(Key{request.text, request.pixelSize, request.bold, request.wrapWidth, request.align},
                      render(request))
             .first;
  Entry& e = it->second;
  e.lastUsed = frame_;
  if (e.mask.empty()) return {};
  return {e.mask.data(), e.rows.data(), e.width, e.height};
}

TextCache::Entry TextCache::render(const Request& request) {
  Entry entry;
  entry.lastUsed = frame_;
  TTF_Font* font = fonts_.font(request.pixelSize, request.bold);
  if (!font) return entry;
  TTF_SetFontWrappedAlign(font, ttfAlign(request.align));
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, request.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(request.wrapWidth, 0)));
  if (!surface) return entry;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (!argb) return entry;
  entry.width = argb->w;
  entry.height = argb->h;
  entry.mask.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
  SDL_LockSurface(argb);
  entry.rows.resize(static_cast<size_t>(argb->h));
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                      static_cast<ptrdiff_t>(y) * argb->pitch);
    MaskRow& covered = entry.rows[static_cast<size_t>(y)];
    covered = {argb->w, 0};
    for (int x = 0; x < argb->w; ++x) {
      uint8_t coverage = static_cast<uint8_t>(row[x] >> 24);
      entry.mask[static_cast<size_t>(y) * argb->w + x] = coverage;
      if (coverage == 0) continue;
      covered.first = std::min(covered.first, x);
      covered.last = x + 1;
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return entry;
}

void TextCache::endFrame() {
  ++frame_;
  std::erase_if(entries_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

}  // namespace ot
