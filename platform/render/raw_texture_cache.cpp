/*
 * Uploads pixel buffers as SDL textures on first request and hands the same texture back
 * afterwards. The map is keyed by address, with a weak pointer to tell whether the buffer is still
 * the same one, and a frame counter that endFrame advances ages out unused entries.
 */
#include "platform/render/raw_texture_cache.h"

namespace ot {

namespace {
constexpr int64_t kKeepFrames = 240;
}

RawTextureCache::~RawTextureCache() {
  for (auto& entry : entries_) SDL_DestroyTexture(entry.second.texture);
}

SDL_Texture* RawTextureCache::get(const std::shared_ptr<const Texture>& texture) {
  if (!texture) return nullptr;
  auto it = entries_.find(texture.get());
  // A new buffer at the address of a freed one must not reuse the old pixels.
  if (it != entries_.end() && it->second.source.lock() != texture) {
    SDL_DestroyTexture(it->second.texture);
    entries_.erase(it);
    it = entries_.end();
  }
  // A failed upload is stored as null too, so a bad buffer is not tried again on each call.
  if (it == entries_.end()) it = entries_.emplace(texture.get(), Entry{texture, upload(*texture), frame_}).first;
  it->second.lastUsed = frame_;
  return it->second.texture;
}

SDL_Texture* RawTextureCache::upload(const Texture& texture) {
  size_t needed = static_cast<size_t>(std::max(texture.width, 0)) * static_cast<size_t>(std::max(texture.height, 0)) * 4;
  if (texture.width <= 0 || texture.height <= 0 || texture.rgba.size() < needed) return nullptr;
  SDL_Texture* out = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width, texture.height);
  if (!out) return nullptr;
  SDL_UpdateTexture(out, nullptr, texture.rgba.data(), texture.width * 4);
  SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
  return out;
}

void RawTextureCache::endFrame() {
  ++frame_;
  std::erase_if(entries_, [&](auto& entry) {
    // With 240, a texture last fetched in frame 10 goes when the counter reaches 251.
    if (!entry.second.source.expired() && frame_ - entry.second.lastUsed <= kKeepFrames) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace ot
