/*
 * Works in doubles and rounds down only at the end, to at least one pixel a side.
 */
#include "platform/web/render_size.h"

#include <algorithm>
#include <cmath>

namespace ot {

RenderSize renderSizeFor(double cssWidth, double cssHeight, double devicePixelRatio, double pixelRatioCap) {
  double ratio = std::isfinite(devicePixelRatio) && devicePixelRatio > 0 ? devicePixelRatio : 1;
  if (pixelRatioCap > 0) ratio = std::min(ratio, pixelRatioCap);
  double w = std::isfinite(cssWidth) ? std::max(cssWidth, 1.0) * ratio : 1;
  double h = std::isfinite(cssHeight) ? std::max(cssHeight, 1.0) * ratio : 1;
  // The root shares the cut between both sides: 7680 by 4320 is four times kMaxPixels, so each
  // side is halved.
  double shrink = std::min(1.0, std::sqrt(kMaxPixels / (w * h)));
  return {std::max(1, static_cast<int>(std::floor(w * shrink))), std::max(1, static_cast<int>(std::floor(h * shrink)))};
}

}  // namespace ot
