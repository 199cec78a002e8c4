/*
 * Sets the hum's pitch each frame from the player car's share of its top speed, and leaves it
 * unchanged when the vehicle or source is absent.
 */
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
}

void EngineSound::update() {
  GameObject* car = director ? director->playerCar() : nullptr;
  const VehicleController* vehicle = car ? car->getComponent<VehicleController>() : nullptr;
  if (!source || !vehicle) return;
  // A top speed of 0 gives the idle pitch instead of a division by zero; half of top speed gives
  // 0.6 + 1.4 * 0.5 = 1.3.
  float share = vehicle->topSpeed > 0 ? std::clamp(vehicle->speedKmh() / vehicle->topSpeed, 0.0f, 1.0f) : 0.0f;
  source->pitch = kIdlePitch + (kTopSpeedPitch - kIdlePitch) * share;
}

}  // namespace ot
