#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/engine/math.h"

namespace ot {

// A software surface with its own SDL renderer: draws with no display at all.
class OffscreenTarget {
 public:
  // Null with a reason when the surface or renderer cannot be made.
  static std::unique_ptr<OffscreenTarget> create(int width, int height, std::string& error);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  // The colour of one pixel of what was drawn (0..1 per channel).
  Color pixel(int x, int y) const;
  // Returns an empty string on success.
  std::string savePng(const std::string& path) const;

 private:
  OffscreenTarget(SDL_Surface* surface, SDL_Renderer* renderer) : surface_(surface), renderer_(renderer) {}

  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

}  // namespace ot
