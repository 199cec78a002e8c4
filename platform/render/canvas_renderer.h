#pragma once
#include "platform/engine/engine.h"
#include "platform/engine/image.h"
#include "platform/engine/raw_image.h"
#include "platform/engine/slider.h"
#include "platform/engine/text.h"
#include "platform/render/letterbox.h"
#include "platform/render/rasterizer.h"
#include "platform/render/shape_painter.h"
#include "platform/render/text_cache.h"

namespace ot {

// Draws the screen-space canvases over the 3D view: canvases by sort order, widgets in
// hierarchy order (later ones on top), scroll views clipping their content.
class CanvasRenderer {
 public:
  explicit CanvasRenderer(TextCache& text) : text_(text) {}

  void drawCanvases(const Engine& engine, PixelBuffer& target, const Letterbox& box);

 private:
  void drawObject(GameObject& object, const UiRect& clip);
  void drawWidget(const Widget& widget);
  void drawImage(const Image& image);
  void drawRawImage(const RawImage& image);
  void drawText(const Text& text);
  void drawSlider(const Slider& slider);

  TextCache& text_;
  PixelBuffer* target_ = nullptr;
  Rasterizer* raster_ = nullptr;
  Letterbox box_;
  PixelRect area_;
};

}  // namespace ot
