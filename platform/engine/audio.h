#pragma once

namespace ot {

// The listener's master volume; the window app's mixer multiplies every source by it.
struct Audio {
  float masterVolume = 1;
};

}  // namespace ot
