#pragma once
#include "platform/engine/math.h"
#include "platform/render/letterbox.h"
#include "platform/render/pixel_buffer.h"
#include "platform/web/render_size.h"

namespace ot {

// The page's <canvas>: each frame is drawn at the canvas's size on screen (see
// renderSizeFor) and handed to the page, which shows it as the fastest way it has measured
// (2D putImageData or a WebGL texture).
class PageCanvas {
 public:
  // Follows the canvas's size on screen; returns the frame to draw into.
  PixelBuffer& begin();
  void present();
  // Follows the canvas's size on screen for a frame the GPU draws straight onto it.
  RenderSize beginGpu();
  // Where the 1280x720 canvas sits in the frame.
  Letterbox letterbox() const { return Letterbox::fit(size_.width, size_.height); }
  // A point in CSS pixels of the <canvas> element, in 1280x720 canvas pixels.
  Vec2 toCanvas(Vec2 cssPoint) const;

 private:
  RenderSize measure();

  PixelBuffer frame_;
  RenderSize size_;
  double cssWidth_ = 1;
  double cssHeight_ = 1;
};

}  // namespace ot
