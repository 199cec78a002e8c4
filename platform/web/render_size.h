#pragma once

namespace ot {

// The pixels the frame is drawn at for a canvas of the given CSS size: the screen's own
// pixels (CSS size times devicePixelRatio), with the ratio held to `pixelRatioCap` (the
// player's quality choice: a slow phone trades pixels for frames), and scaled down evenly
// past kMaxPixels so no screen asks for a frame no renderer should allocate.
struct RenderSize {
  int width = 1;
  int height = 1;
};

RenderSize renderSizeFor(double cssWidth, double cssHeight, double devicePixelRatio, double pixelRatioCap);

inline constexpr double kMaxPixels = 3840.0 * 2160.0;

}  // namespace ot
