#pragma once
#include "platform/engine/screen.h"
#include "platform/engine/widget.h"

namespace ot {

// How the 1280x720 reference canvas meets a screen of any shape: scaled so that the
// reference fits inside the safe area, and grown along whichever side has room to spare,
// so nothing laid out for 1280x720 ever overlaps and no bars are needed. Widgets then hold
// on to the edges of that larger canvas by their anchors.
struct CanvasLayout {
  float scale = 1;                                                   // screen pixels per reference pixel
  UiRect screen{0, 0, Widget::kCanvasWidth, Widget::kCanvasHeight};  // the whole screen
  UiRect safe{0, 0, Widget::kCanvasWidth, Widget::kCanvasHeight};    // the part clear of notches

  static CanvasLayout of(const Screen& screen);

  UiRect toPixels(const UiRect& r) const { return {r.x * scale, r.y * scale, r.w * scale, r.h * scale}; }
  Vec2 toPixels(Vec2 p) const { return {p.x * scale, p.y * scale}; }
  Vec2 fromPixels(Vec2 p) const { return {p.x / scale, p.y / scale}; }
};

}  // namespace ot
