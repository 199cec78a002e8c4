#include "platform/render/screenshot_writer.h"

namespace ot {

const OffscreenTarget* ScreenshotWriter::draw(Engine& engine, std::string& error) {
  if (!target_) target_ = OffscreenTarget::create(kWidth, kHeight, error);
  if (!target_) return nullptr;
  if (!renderer_) renderer_ = FrameRenderer::create(target_->renderer(), error);
  if (!renderer_) return nullptr;
  renderer_->draw(engine, kWidth, kHeight);
  return target_.get();
}

std::string ScreenshotWriter::capture(Engine& engine, const std::string& path) {
  std::string error;
  const OffscreenTarget* target = draw(engine, error);
  if (!target) return error;
  return target->savePng(path);
}

}  // namespace ot
