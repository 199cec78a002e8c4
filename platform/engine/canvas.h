#pragma once
#include "platform/engine/widget.h"

namespace ot {

// Root of a screen-space UI; canvases draw in sort order above the 3D view. A canvas
// covers the whole screen; what it holds is laid out in the safe area.
class Canvas : public Widget {
 public:
  Canvas() {
    size = {kCanvasWidth, kCanvasHeight};
    anchors = Anchors::stretch();
  }
  std::string_view className() const override { return "Canvas"; }
  int sortOrder = 0;
  // False where the arrows and the pad already drive something (the race's controls):
  // they then move no focus over this canvas, though its shortcuts still answer.
  bool focusNavigation = true;
};

}  // namespace ot
