#pragma once
#include "platform/engine/widget.h"
#include "platform/render/canvas_painter.h"
#include "platform/render/canvas_pose.h"

namespace ot {

// Filled plain and rounded rectangles in output pixels.
class ShapePainter {
 public:
  explicit ShapePainter(CanvasPainter& painter) : painter_(painter) {}

  // radius is clamped to half the shorter side; a full radius gives a pill or a circle.
  void fillRoundedRect(const UiRect& rect, float radius, Color color);
  // The same shape turned by a pose, as one convex polygon.
  void fillRoundedRect(const UiRect& rect, float radius, Color color, const CanvasPose& pose);
  // A convex outline of points mapped by a pose, in one colour.
  void fillOutline(const Vec2* points, int count, Color color, const CanvasPose& pose);

 private:
  CanvasPainter& painter_;
};

}  // namespace ot
