#pragma once

namespace ot {

// The pixels the frame is drawn at for a canvas of the given CSS size: the screen's own
// pixels (CSS size times devicePixelRatio), scaled down evenly when they exceed kMaxPixels,
// since the frame is drawn on the CPU and a phone's 3x screen would triple the cost of
// every frame for detail no one sees at arm's length.
struct RenderSize {
  int width = 1;
  int height = 1;
};

RenderSize renderSizeFor(double cssWidth, double cssHeight, double devicePixelRatio);

inline constexpr double kMaxPixels = 1600.0 * 900.0;

}  // namespace ot
