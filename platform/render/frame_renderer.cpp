#include "platform/render/frame_renderer.h"

namespace ot {

std::unique_ptr<FrameRenderer> FrameRenderer::create(SDL_Renderer* renderer, std::string& error) {
  std::unique_ptr<FontLibrary> fonts = FontLibrary::open(OT_FONT_DIR, error);
  if (!fonts) return nullptr;
  return std::unique_ptr<FrameRenderer>(new FrameRenderer(renderer, std::move(fonts)));
}

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, std::unique_ptr<FontLibrary> fonts)
    : renderer_(renderer), fonts_(std::move(fonts)), scene_(renderer), text_(renderer, *fonts_), canvas_(renderer, text_) {}

void FrameRenderer::draw(Engine& engine, int outputWidth, int outputHeight) {
  Letterbox box = Letterbox::fit(outputWidth, outputHeight);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect area = box.canvasArea();
  SDL_RenderSetClipRect(renderer_, &area);
  scene_.drawCameras(engine, area);
  canvas_.drawCanvases(engine, box);
  text_.endFrame();
  canvas_.endFrame();
}

}  // namespace ot
