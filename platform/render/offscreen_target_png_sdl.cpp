/*
 * Saves the picture as PNG through SDL_image, wrapping the buffer's ARGB pixels in a surface
 * without copying them.
 */
#include "platform/render/offscreen_target.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace ot {

std::string OffscreenTarget::savePng(const std::string& path) const {
  auto& pixels = const_cast<PixelBuffer&>(pixels_);  // SDL only reads them
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), pixels.width(), pixels.height(), 32,
                                                            pixels.pitch(), SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return std::string("cannot wrap the picture: ") + SDL_GetError();
  int failed = IMG_SavePNG(surface, path.c_str());
  // Frees just the wrapper; the pixels belong to the buffer.
  SDL_FreeSurface(surface);
  if (failed != 0) return "cannot write " + path + ": " + IMG_GetError();
  return "";
}

}  // namespace ot
