#pragma once

namespace ot {

// Edges of the screen that a notch, rounded corners or a home bar keep from, in pixels.
struct ScreenInsets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// The picture the game is drawn into, in its own pixels: the window or the page sets it
// before each frame, so layout, drawing and touches agree on it. Headless it stays the
// 1280x720 reference, which is what every script's coordinates mean.
struct Screen {
  int width = 1280;
  int height = 720;
  ScreenInsets safeArea;
};

}  // namespace ot
