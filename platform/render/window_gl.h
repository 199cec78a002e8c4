#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace ot {

// An OpenGL ES 3.0 context on an SDL window, made current for its whole life.
class WindowGl {
 public:
  // Asks the windows created next for an ES 3.0 context, with 4x multisampling or without.
  static void requestAttributes(bool multisampled);
  // Null with SDL's reason when the window cannot have one.
  static std::unique_ptr<WindowGl> open(SDL_Window* window, std::string& error);
  ~WindowGl();
  WindowGl(const WindowGl&) = delete;
  WindowGl& operator=(const WindowGl&) = delete;

  void present();
  // The drawable's size in pixels.
  void size(int& width, int& height) const;

 private:
  WindowGl(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}

  SDL_Window* window_;
  SDL_GLContext context_;
};

}  // namespace ot
