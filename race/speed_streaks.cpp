/*
 * Turns the player car's share of its top speed into a strength, then lays out the streak images
 * each frame. The streaks share one clock; a streak's phase sets its place and length, and
 * strength scales its opacity.
 */
#include "race/speed_streaks.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/image.h"
#include "platform/engine/inspector.h"
#include "platform/racing/race_director.h"
#include "platform/racing/vehicle_controller.h"

namespace ot {

namespace {

constexpr float kCentreX = 640;
constexpr float kInner = 260;  // a streak starts this far from the middle
constexpr float kOuter = 700;  // and leaves the view here
constexpr float kTravelSeconds = 0.35f;

}  // namespace

void SpeedStreaks::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("strength", strength);
}

void SpeedStreaks::update() {
  GameObject* car = director ? director->playerCar() : nullptr;
  const auto* vehicle = car ? car->getComponent<VehicleController>() : nullptr;
  const float share = vehicle && vehicle->topSpeed > 0 ? vehicle->speedKmh() / vehicle->topSpeed : 0;
  const float was = strength;
  // A share of 0.9 gives (0.9 - 0.8) / 0.2 = 0.5; without a car the share is 0, which clamps to 0.
  strength = std::clamp((share - kFromShare) / (1 - kFromShare), 0.0f, 1.0f);
  // The frame in which strength falls to 0 still runs the loop, which hides the images.
  if (strength <= 0 && was <= 0) return;
  clock_ += engine().time().deltaTime();
  for (size_t i = 0; i < streaks.size(); ++i) {
    Image* streak = streaks[i];
    streak->gameObject().setActive(strength > 0);
    if (strength <= 0) continue;
    // Each streak has its own phase, so they never move in step.
    const double phase = clock_ / kTravelSeconds + 0.618 * static_cast<double>(i);
    const float along = static_cast<float>(phase - std::floor(phase));
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const float length = 40 + 160 * along;
    const float reach = kInner + (kOuter - kInner) * along;
    // Halfway, reach is 480 and length 120: x is 1000 on the right and 160 on the left, mirrored
    // about 640 with x as the left edge.
    streak->position.x = side > 0 ? kCentreX + reach - length : kCentreX - reach;
    streak->size.x = length;
    streak->color.a = 0.55f * strength * (1 - along * 0.6f);
  }
}

}  // namespace ot
