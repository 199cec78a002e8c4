/*
 * Gives an SDL window its OpenGL ES context and swaps its buffers. The attributes have to be
 * requested before the window is created, since SDL picks the window's pixel format from them;
 * open then makes the context. The window is borrowed, so it must outlive this object.
 */
#include "platform/render/window_gl.h"

namespace ot {

void WindowGl::requestAttributes(bool multisampled) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisampled ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisampled ? 4 : 0);
}

std::unique_ptr<WindowGl> WindowGl::open(SDL_Window* window, std::string& error) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = SDL_GetError();
    return nullptr;
  }
  // The game paces its own frames; a swap never waits for the display.
  SDL_GL_SetSwapInterval(0);
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<WindowGl>(new WindowGl(window, context));
}

WindowGl::~WindowGl() { SDL_GL_DeleteContext(context_); }

void WindowGl::present() { SDL_GL_SwapWindow(window_); }

void WindowGl::size(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

}  // namespace ot
