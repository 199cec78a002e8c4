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

  // The same screen drawn at another size (a smaller frame of a huge window, a test's
  // picture): the safe area scales with it.
  Screen resizedTo(int newWidth, int newHeight) const {
    if (newWidth == width && newHeight == height) return *this;
    float sx = static_cast<float>(newWidth) / static_cast<float>(width > 1 ? width : 1);
    float sy = static_cast<float>(newHeight) / static_cast<float>(height > 1 ? height : 1);
    return {newWidth, newHeight, {safeArea.left * sx, safeArea.top * sy, safeArea.right * sx, safeArea.bottom * sy}};
  }
};

}  // namespace ot
