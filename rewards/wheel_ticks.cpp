/*
 * Plays a tick when the wheel's angle has moved to another sector since the last frame, during the
 * full-speed phase only.
 */
#include "rewards/wheel_ticks.h"

#include <cmath>

#include "platform/engine/audio_source.h"
#include "platform/engine/inspector.h"
#include "rewards/spinning_wheel.h"
#include "rewards/wheel_sectors.h"

namespace ot {

void WheelTicks::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("ticks", ticks);
}

void WheelTicks::update() {
  if (!wheel || !source) return;
  const float sectorDegrees = 360.0f / static_cast<float>(kWheelSectors.size());
  const int peg = static_cast<int>(std::floor(wheel->wheelAngle() / sectorDegrees));
  if (wheel->spin && lastPeg_ >= 0 && peg != lastPeg_) {
    ++ticks;
    source->play();
  }
  // Followed outside a spin too, so a new spin compares with the wheel's latest place.
  lastPeg_ = peg;
}

}  // namespace ot
