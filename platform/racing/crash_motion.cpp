/*
 * Slides and spins a crashed car to rest, scaling the impact's velocity and spin by one share that
 * falls in a straight line from 1 to 0.
 */
#include "platform/racing/crash_motion.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/racing/vehicle_controller.h"

namespace ot {

void CrashMotion::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("spin", spin);
  in.field("duration", duration);
  in.field("elapsed", elapsed);
  in.value("speed", [this] { return InspectValue{static_cast<double>(speedKmh())}; });
}

// With a duration of 0.8 s, 0.2 s elapsed leaves 0.75; a zero duration gives 0 rather than a
// division by zero.
float CrashMotion::share() const { return duration > 0 ? std::clamp(1 - elapsed / duration, 0.0f, 1.0f) : 0; }

float CrashMotion::speedKmh() const { return std::fabs(velocity.z) * share() * kKmhPerMetrePerSecond; }

void CrashMotion::fixedUpdate() {
  if (settled()) return;
  float dt = static_cast<float>(engine().time().deltaTime());
  // Time advances before the share is taken, so the step that reaches `duration` moves nothing and
  // leaves the controller at 0.
  elapsed += dt;
  float left = share();
  Vec3 p = transform().localPosition + velocity * (left * dt);
  if (roadHalfWidth > 0) p.x = std::clamp(p.x, -roadHalfWidth, roadHalfWidth);
  transform().localPosition = p;
  transform().rotateLocal({0, spin * left * dt, 0});
  if (auto* vehicle = getComponent<VehicleController>()) vehicle->setSpeedKmh(speedKmh());
}

}  // namespace ot
