#pragma once
#include <SDL2/SDL.h>

#include <vector>

#include "platform/engine/math.h"

namespace ot {

// Filled shapes in output pixels: plain and rounded rectangles.
class ShapePainter {
 public:
  explicit ShapePainter(SDL_Renderer* renderer) : renderer_(renderer) {}

  void fillRect(const SDL_FRect& rect, Color color);
  // radius is clamped to half the shorter side; a full radius gives a pill or a circle.
  void fillRoundedRect(const SDL_FRect& rect, float radius, Color color);

 private:
  SDL_Renderer* renderer_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace ot
