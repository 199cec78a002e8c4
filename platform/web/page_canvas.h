#pragma once
#include "platform/engine/canvas_layout.h"
#include "platform/engine/math.h"
#include "platform/engine/screen.h"
#include "platform/render/pixel_buffer.h"
#include "platform/web/render_size.h"

namespace ot {

// The page's <canvas>, which covers the viewport: each frame is drawn at the canvas's size
// in screen pixels (see renderSizeFor) and handed to the page, which shows it as the
// fastest way it has measured (2D putImageData or a WebGL texture).
class PageCanvas {
 public:
  // Follows the canvas's size on screen and the page's safe area; returns the frame to draw
  // into, at most pixelRatioCap pixels per CSS pixel.
  PixelBuffer& begin(double pixelRatioCap);
  // Whether the next frame would be drawn at another size than the last one: the canvas was resized or
  // the cap changed.
  bool resized(double pixelRatioCap) const;
  void present();
  // Follows the canvas's size on screen for a frame the GPU draws straight onto it, at most
  // pixelRatioCap pixels per CSS pixel.
  RenderSize beginGpu(double pixelRatioCap);
  // The frame as the game's screen: its pixels and the safe area in them.
  const Screen& screen() const { return screen_; }
  // A point in CSS pixels of the <canvas> element, in reference pixels of the layout.
  Vec2 toCanvas(Vec2 cssPoint, const CanvasLayout& layout) const;

 private:
  // Measures the canvas and its safe area into screen_; returns the frame's size.
  RenderSize measure(double pixelRatioCap);

  PixelBuffer frame_;
  Screen screen_;
  double cssWidth_ = 1;
  double cssHeight_ = 1;
};

}  // namespace ot
