#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <memory>

#include "platform/engine/raw_image.h"

namespace ot {

// GPU copies of the pixel buffers raw images show (an ad's icon), made once per buffer.
class RawTextureCache {
 public:
  explicit RawTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~RawTextureCache();
  RawTextureCache(const RawTextureCache&) = delete;
  RawTextureCache& operator=(const RawTextureCache&) = delete;

  // Null for an empty or malformed buffer.
  SDL_Texture* get(const std::shared_ptr<const Texture>& texture);
  // Drops copies of buffers that are gone or were not drawn for a while.
  void endFrame();

 private:
  struct Entry {
    std::weak_ptr<const Texture> source;
    SDL_Texture* texture = nullptr;
    int64_t lastUsed = 0;
  };
  SDL_Texture* upload(const Texture& texture);

  SDL_Renderer* renderer_;
  std::map<const Texture*, Entry> entries_;
  int64_t frame_ = 0;
};

}  // namespace ot
