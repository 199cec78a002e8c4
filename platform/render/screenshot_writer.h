#pragma once
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/offscreen_target.h"

namespace ot {

// Draws the current frame into a picture the size of the engine's screen (1280x720
// headless) and writes it as PNG. Works with no display; the fonts are opened on the
// first picture.
class ScreenshotWriter {
 public:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  // Returns an empty string on success, otherwise the reason.
  std::string capture(Engine& engine, const std::string& path);
  // Draws without saving. Null with a reason when the fonts cannot be opened.
  const OffscreenTarget* draw(Engine& engine, std::string& error);

 private:
  OffscreenTarget target_{kWidth, kHeight};
  std::unique_ptr<FrameRenderer> renderer_;
};

}  // namespace ot
