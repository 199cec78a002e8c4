/*
 * Supplies a pixel buffer for each frame and shows it through SDL's window surface. begin fetches
 * the surface anew and either lends out its pixels or prepares a separate, possibly smaller frame.
 * present then finishes whichever way begin chose, so the two are called as a pair.
 */
#include "platform/render/window_frame.h"

#include <algorithm>
#include <cmath>

namespace ot {

bool WindowFrame::drawsStraightInto(const SDL_Surface& surface) const {
  Uint32 format = surface.format->format;
  bool argb = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
  // The area is computed in double to avoid int overflow. The pitch must be whole pixels because
  // borrow takes it in pixels, not bytes.
  return argb && static_cast<double>(surface.w) * surface.h <= kMostPixelsDrawn && surface.pitch % 4 == 0;
}

PixelBuffer* WindowFrame::begin(const char*& error) {
  surface_ = SDL_GetWindowSurface(window_);
  if (!surface_) {
    error = SDL_GetError();
    return nullptr;
  }
  if (drawsStraightInto(*surface_)) {
    // The lock is held while the frame is drawn and released in present.
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    frame_.borrow(static_cast<uint32_t*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch / 4);
    return &frame_;
  }
  // The root spreads the reduction over both sides: 3840x2160 has four times the allowed pixels,
  // so shrink is 0.5 and the frame is 1920x1080.
  double shrink =
      std::min(1.0, std::sqrt(kMostPixelsDrawn / std::max(1.0, static_cast<double>(surface_->w) * surface_->h)));
  int w = std::max(1, static_cast<int>(surface_->w * shrink)), h = std::max(1, static_cast<int>(surface_->h * shrink));
  // A borrowed frame is resized even at equal size, since its pixels belong to a surface and not
  // to the frame.
  if (frame_.borrowed() || w != frame_.width() || h != frame_.height()) frame_.resize(w, h);
  return &frame_;
}

void WindowFrame::present() {
  if (!surface_) return;
  if (frame_.borrowed()) {
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  } else if (SDL_Surface* drawn = SDL_CreateRGBSurfaceWithFormatFrom(frame_.data(), frame_.width(), frame_.height(), 32,
                                                                     frame_.pitch(), SDL_PIXELFORMAT_ARGB8888)) {
    SDL_BlitScaled(drawn, nullptr, surface_, nullptr);
    SDL_FreeSurface(drawn);
  }
  SDL_UpdateWindowSurface(window_);
}

}  // namespace ot
