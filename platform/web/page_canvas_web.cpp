#include "platform/web/page_canvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/web/render_size.h"

namespace ot {

namespace {

EM_JS(double, pageCanvasWidth, (), { return OvertakePage.canvasSize().width; });
EM_JS(double, pageCanvasHeight, (), { return OvertakePage.canvasSize().height; });
EM_JS(double, pagePixelRatio, (), { return window.devicePixelRatio || 1; });
EM_JS(void, pagePresent, (const uint32_t* pixels, int width, int height),
      { OvertakePage.present(pixels, width, height); });

}  // namespace

RenderSize PageCanvas::measure() {
  cssWidth_ = pageCanvasWidth();
  cssHeight_ = pageCanvasHeight();
  size_ = renderSizeFor(cssWidth_, cssHeight_, pagePixelRatio());
  return size_;
}

PixelBuffer& PageCanvas::begin() {
  RenderSize size = measure();
  if (size.width != frame_.width() || size.height != frame_.height()) frame_.resize(size.width, size.height);
  return frame_;
}

RenderSize PageCanvas::beginGpu() {
  RenderSize size = measure();
  int width = 0, height = 0;
  emscripten_get_canvas_element_size("#game", &width, &height);
  if (width != size.width || height != size.height)
    emscripten_set_canvas_element_size("#game", size.width, size.height);
  return size;
}

void PageCanvas::present() { pagePresent(frame_.data(), frame_.width(), frame_.height()); }

Vec2 PageCanvas::toCanvas(Vec2 css) const {
  float sx = static_cast<float>(size_.width / cssWidth_), sy = static_cast<float>(size_.height / cssHeight_);
  return letterbox().toCanvas({css.x * sx, css.y * sy});
}

}  // namespace ot
