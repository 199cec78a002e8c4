#pragma once
#include "platform/engine/canvas_layout.h"
#include "platform/engine/engine.h"
#include "platform/engine/image.h"
#include "platform/engine/raw_image.h"
#include "platform/engine/slider.h"
#include "platform/engine/text.h"
#include "platform/render/canvas_painter.h"
#include "platform/render/canvas_pose.h"
#include "platform/render/covered_pixels.h"
#include "platform/render/shape_painter.h"
#include "platform/render/text_cache.h"

namespace ot {

// Draws the screen-space canvases over the 3D view: canvases by sort order, widgets in
// hierarchy order (later ones on top), scroll views clipping their content. An object's z
// rotation turns it and its children about its widget's pivot; its widgets' alpha fades
// it and its children. The focus of menu navigation gets a ring once navigation is used.
class CanvasRenderer {
 public:
  explicit CanvasRenderer(TextCache& text) : text_(text) {}

  // Places every widget by its rectIn(layout); the layout's screen is the painter's whole output.
  void drawCanvases(const Engine& engine, CanvasPainter& painter, const CanvasLayout& layout);

 private:
  void drawObject(GameObject& object, const UiRect& clip, const CanvasPose& pose, float alpha);
  CanvasPose poseOf(const GameObject& object, const CanvasPose& above) const;
  void drawWidget(const Widget& widget);
  Color faded(Color color) const { return {color.r, color.g, color.b, color.a * alpha_}; }
  UiRect pixelsOf(const Widget& widget) const { return layout_.toPixels(widget.rectIn(layout_)); }
  // The painters clip to their own output, so a clip needs only its pixels.
  PixelRect clipPixels(const UiRect& clip) const { return coveredPixels(layout_.toPixels(clip)); }
  void drawImage(const Image& image);
  void drawRawImage(const RawImage& image);
  void drawText(const Text& text);
  void drawPlate(const UiRect& glyphs, float pixelSize, Color color);
  void drawSlider(const Slider& slider);
  void drawFocusRing(const Widget& widget);

  TextCache& text_;
  CanvasPainter* painter_ = nullptr;
  CanvasLayout layout_;
  CanvasPose pose_;
  float alpha_ = 1;
  const Widget* ringAround_ = nullptr;
};

}  // namespace ot
