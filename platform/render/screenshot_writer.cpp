/*
 * Renders a frame into a buffer this object owns; capture() goes through draw() and then saves the
 * result.
 */
#include "platform/render/screenshot_writer.h"

namespace ot {

const OffscreenTarget* ScreenshotWriter::draw(Engine& engine, std::string& error) {
  // The renderer is kept for later pictures; while creation fails it stays null, so the next call
  // tries again.
  if (!renderer_) renderer_ = FrameRenderer::create(error);
  if (!renderer_) return nullptr;
  const Screen& screen = engine.screen();
  if (target_.width() != screen.width || target_.height() != screen.height)
    target_.pixels().resize(screen.width, screen.height);
  renderer_->draw(engine, target_.pixels());
  return &target_;
}

std::string ScreenshotWriter::capture(Engine& engine, const std::string& path) {
  std::string error;
  const OffscreenTarget* target = draw(engine, error);
  if (!target) return error;
  return target->savePng(path);
}

}  // namespace ot
