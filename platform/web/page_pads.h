#pragma once
#include <array>
#include <cstdint>

#include "platform/engine/pad.h"

namespace ot {

// The browser's game pads (the Gamepad API's "standard" layout), read once a frame by the
// page and turned into the same pad state, by the same names, as SDL's pads on the desktop.
// Every pad drives that state together, as on the desktop.
class PagePads {
 public:
  static constexpr int kButtonCount = 17;
  // Sticks as the API gives them (-1..1), then the two triggers (0..1, from their buttons).
  static constexpr int kAxisCount = 6;

  // `pressed` has bit i set for standard button i held on any pad.
  void update(Pad& pad, uint32_t pressed, const std::array<float, kAxisCount>& axes);

 private:
  uint32_t held_ = 0;
};

}  // namespace ot
