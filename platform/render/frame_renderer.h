#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/render/canvas_renderer.h"
#include "platform/render/font_library.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/text_cache.h"

namespace ot {

// Draws a whole frame of the game into an SDL renderer (a window's or a software
// surface's): black bars, the cameras' 3D view, then the canvases on top.
class FrameRenderer {
 public:
  // Null with a reason when the fonts cannot be opened.
  static std::unique_ptr<FrameRenderer> create(SDL_Renderer* renderer, std::string& error);

  // Draws into an output of the given size in pixels; the caller presents it.
  void draw(Engine& engine, int outputWidth, int outputHeight);

  const SceneRenderer& scene() const { return scene_; }
  const TextCache& text() const { return text_; }

 private:
  FrameRenderer(SDL_Renderer* renderer, std::unique_ptr<FontLibrary> fonts);

  SDL_Renderer* renderer_;
  std::unique_ptr<FontLibrary> fonts_;
  SceneRenderer scene_;
  TextCache text_;
  CanvasRenderer canvas_;
};

}  // namespace ot
