#pragma once
#include "platform/engine/widget.h"
#include "platform/render/rasterizer.h"

namespace ot {

// Filled plain and rounded rectangles in output pixels.
class ShapePainter {
 public:
  explicit ShapePainter(Rasterizer& raster) : raster_(raster) {}

  // radius is clamped to half the shorter side; a full radius gives a pill or a circle.
  void fillRoundedRect(const UiRect& rect, float radius, Color color);

 private:
  Rasterizer& raster_;
};

}  // namespace ot
