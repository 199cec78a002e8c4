/*
 * Moves the car along its parent's z axis by speed times step time. Position across the road stays
 * untouched, whatever the lane says.
 */
#include "platform/racing/traffic_car.h"

#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"

namespace ot {

void TrafficCar::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("nearMissAllowed", nearMissAllowed);
  in.field("speedKmh", speedKmh);
  in.field("lane", lane);
  in.field("oncoming", oncoming);
}

void TrafficCar::fixedUpdate() {
  transform().localPosition.z += velocityZ() * static_cast<float>(engine().time().deltaTime());
}

}  // namespace ot
