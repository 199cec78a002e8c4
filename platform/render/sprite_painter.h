#pragma once
#include <string>

#include "platform/engine/widget.h"
#include "platform/render/canvas_painter.h"
#include "platform/render/canvas_pose.h"

namespace ot {

// The game ships no image files: named sprites are drawn as simple symbols in the image's
// colour (a badge with a cross for game over, with a tick for success, a pie slice for a
// wheel's sector, a triangle for a pointer). Names it does not know draw as a plain
// rectangle, like an image without a sprite. Every symbol turns with the widget's pose.
class SpritePainter {
 public:
  explicit SpritePainter(CanvasPainter& painter) : painter_(painter) {}

  // Returns false when the sprite has no symbol of its own.
  bool draw(const std::string& sprite, const UiRect& rect, Color color, const CanvasPose& pose = {});

 private:
  void badge(const UiRect& rect, Color color, bool cross, const CanvasPose& pose);
  void wedge(const UiRect& rect, Color color, const CanvasPose& pose);
  void pointer(const UiRect& rect, Color color, const CanvasPose& pose);
  void stroke(Vec2 from, Vec2 to, float width, Rgba8 color, const CanvasPose& pose);

  CanvasPainter& painter_;
};

}  // namespace ot
