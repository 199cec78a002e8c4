/*
 * Sizes each frame from what the page reports and turns CSS pixels into frame pixels. begin and
 * beginGpu both measure first, which stores the screen, its insets and the CSS size; resized and
 * toCanvas read that stored state, so they go by the last frame measured. A software frame takes
 * begin and then present, while a GPU frame needs beginGpu alone.
 */
#include "platform/web/page_canvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "platform/web/render_size.h"

namespace ot {

namespace {

EM_JS(double, pageCanvasWidth, (), { return OvertakePage.canvasSize().width; });
EM_JS(double, pageCanvasHeight, (), { return OvertakePage.canvasSize().height; });
EM_JS(double, pagePixelRatio, (), { return window.devicePixelRatio || 1; });
// side: 0 left, 1 top, 2 right, 3 bottom; CSS pixels.
EM_JS(double, pageSafeInset, (int side), { return OvertakePage.safeArea()[side]; });
EM_JS(void, pagePresent, (const uint32_t* pixels, int width, int height),
      { OvertakePage.present(pixels, width, height); });

float insetPixels(int side, double pixelsPerCss) {
  double css = pageSafeInset(side);
  return std::isfinite(css) && css > 0 ? static_cast<float>(css * pixelsPerCss) : 0.0f;
}

// A size the page could not measure counts as one pixel, so nothing divides by zero.
double measured(double css) { return std::isfinite(css) && css >= 1 ? css : 1; }

}  // namespace

RenderSize PageCanvas::measure(double pixelRatioCap) {
  cssWidth_ = measured(pageCanvasWidth());
  cssHeight_ = measured(pageCanvasHeight());
  RenderSize size = renderSizeFor(cssWidth_, cssHeight_, pagePixelRatio(), pixelRatioCap);
  // The scale comes from the size actually chosen, so a cap on the pixel ratio shrinks the insets
  // with the frame: 800 pixels over 400 CSS pixels turn an inset of 20 into 40.
  double sx = size.width / cssWidth_, sy = size.height / cssHeight_;
  screen_ = {size.width, size.height, {insetPixels(0, sx), insetPixels(1, sy), insetPixels(2, sx), insetPixels(3, sy)}};
  return size;
}

PixelBuffer& PageCanvas::begin(double pixelRatioCap) {
  RenderSize size = measure(pixelRatioCap);
  if (size.width != frame_.width() || size.height != frame_.height()) frame_.resize(size.width, size.height);
  return frame_;
}

// Measures afresh but stores nothing, so asking leaves screen_ as the last frame set it.
bool PageCanvas::resized(double pixelRatioCap) const {
  RenderSize size =
      renderSizeFor(measured(pageCanvasWidth()), measured(pageCanvasHeight()), pagePixelRatio(), pixelRatioCap);
  return size.width != screen_.width || size.height != screen_.height;
}

RenderSize PageCanvas::beginGpu(double pixelRatioCap) {
  RenderSize size = measure(pixelRatioCap);
  int width = 0, height = 0;
  emscripten_get_canvas_element_size("#game", &width, &height);
  // Setting a canvas's size clears it even when the size is the same, so it is set only on a
  // change.
  if (width != size.width || height != size.height)
    emscripten_set_canvas_element_size("#game", size.width, size.height);
  return size;
}

void PageCanvas::present() { pagePresent(frame_.data(), frame_.width(), frame_.height()); }

Vec2 PageCanvas::toCanvas(Vec2 css, const CanvasLayout& layout) const {
  float sx = static_cast<float>(screen_.width / cssWidth_), sy = static_cast<float>(screen_.height / cssHeight_);
  return layout.fromPixels({css.x * sx, css.y * sy});
}

}  // namespace ot
