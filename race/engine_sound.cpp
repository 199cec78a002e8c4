#include "race/engine_sound.h"

#include <algorithm>

#include "platform/engine/audio_source.h"
#include "platform/engine/inspector.h"
#include "platform/racing/race_director.h"
#include "platform/racing/vehicle_controller.h"

namespace ot {

void EngineSound::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("source", source);
  in.field("wind", wind);
}

// The note climbs through each gear and drops back at the shift, while the whole climbs
// with the speed: revs within a gear carry part of the pitch, the speed the rest.
float EngineSound::revs(float speedShare) {
  const auto upper = std::upper_bound(kGearTops.begin(), kGearTops.end(), speedShare);
  const size_t gear = std::min(static_cast<size_t>(upper - kGearTops.begin()), kGearTops.size() - 1);
  const float bottom = gear == 0 ? 0.0f : kGearTops[gear - 1];
  const float inGear = std::clamp((speedShare - bottom) / (kGearTops[gear] - bottom), 0.0f, 1.0f);
  return kSpeedShareOfPitch * speedShare + (1 - kSpeedShareOfPitch) * inGear;
}

void EngineSound::update() {
  GameObject* car = director ? director->playerCar() : nullptr;
  const VehicleController* vehicle = car ? car->getComponent<VehicleController>() : nullptr;
  if (!source || !vehicle) return;
  float share = vehicle->topSpeed > 0 ? std::clamp(vehicle->speedKmh() / vehicle->topSpeed, 0.0f, 1.0f) : 0.0f;
  source->pitch = kIdlePitch + (kTopSpeedPitch - kIdlePitch) * revs(share);
  if (wind) wind->volume = kTopSpeedWind * share * share;
}

}  // namespace ot
