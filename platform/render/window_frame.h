#pragma once
#include <SDL2/SDL.h>

#include "platform/render/pixel_buffer.h"

namespace ot {

// Shows frames in a window's own framebuffer, with no GPU and no texture between. A window
// of at most kMostPixelsDrawn pixels in a 32-bit format is drawn into straight (nothing is
// copied on our side); larger or other windows get a frame of at most that many pixels,
// scaled and converted into the framebuffer.
class WindowFrame {
 public:
  static constexpr double kMostPixelsDrawn = 1920.0 * 1080.0;

  explicit WindowFrame(SDL_Window* window) : window_(window) {}
  WindowFrame(const WindowFrame&) = delete;
  WindowFrame& operator=(const WindowFrame&) = delete;

  // The buffer to draw the coming frame into, the size of the window or smaller; null with
  // SDL's reason in `error` when the window has no framebuffer.
  PixelBuffer* begin(const char*& error);
  // Puts the frame drawn since begin() on screen.
  void present();

 private:
  bool drawsStraightInto(const SDL_Surface& surface) const;

  SDL_Window* window_;
  SDL_Surface* surface_ = nullptr;  // the window's; SDL replaces it when the window resizes
  PixelBuffer frame_;
};

}  // namespace ot
