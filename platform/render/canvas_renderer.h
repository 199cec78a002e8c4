#pragma once
#include <SDL2/SDL.h>

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/image.h"
#include "platform/engine/raw_image.h"
#include "platform/engine/slider.h"
#include "platform/engine/text.h"
#include "platform/render/letterbox.h"
#include "platform/render/raw_texture_cache.h"
#include "platform/render/shape_painter.h"
#include "platform/render/text_cache.h"

namespace ot {

// Draws the screen-space canvases over the 3D view: canvases by sort order, widgets in
// hierarchy order (later ones on top), scroll views clipping their content.
class CanvasRenderer {
 public:
  CanvasRenderer(SDL_Renderer* renderer, TextCache& text);

  void drawCanvases(const Engine& engine, const Letterbox& box);
  void endFrame() { rawTextures_.endFrame(); }

 private:
  void drawObject(GameObject& object, const UiRect& clip);
  void drawWidget(const Widget& widget);
  void drawImage(const Image& image);
  void drawRawImage(const RawImage& image);
  void drawText(const Text& text);
  void drawSlider(const Slider& slider);
  void applyClip(const UiRect& clip);

  SDL_Renderer* renderer_;
  TextCache& text_;
  ShapePainter shapes_;
  RawTextureCache rawTextures_;
  Letterbox box_;
};

}  // namespace ot
