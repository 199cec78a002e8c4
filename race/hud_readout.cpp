#include "race/hud_readout.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/inspector.h"
#include "platform/engine/text.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/race_director.h"
#include "platform/racing/vehicle_controller.h"

namespace ot {

namespace {
std::string formatted(const char* pattern, double value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, pattern, value);
  return buffer;
}
}  // namespace

void HudReadout::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("speedLabel", speedLabel);
  in.field("distanceLabel", distanceLabel);
  in.field("scoreLabel", scoreLabel);
  in.field("timeLabel", timeLabel);
}

void HudReadout::update() {
  GameObject* car = director ? director->playerCar() : nullptr;
  const PlayerTracker* tracker = car ? car->getComponent<PlayerTracker>() : nullptr;
  if (tracker) {
    // The speedometer reads the car itself, so it runs down to 0 as a crashed car slides to rest.
    const auto* vehicle = car->getComponent<VehicleController>();
    float speed = vehicle && tracker->raceEnded ? vehicle->speedKmh() : tracker->speed;
    if (speedLabel) speedLabel->text = formatted("%.0f", std::floor(speed));
    if (distanceLabel) distanceLabel->text = formatted("%.2f KM", tracker->distance);
    if (scoreLabel) scoreLabel->text = formatted("%.0f", std::floor(tracker->score));
  }
  if (timeLabel && director) {
    bool timed = director->mode == RaceDirector::TimeTrial;
    timeLabel->gameObject().setActive(timed);
    if (timed) timeLabel->text = formatted("%.1f", director->timeLeft > 0 ? director->timeLeft : 0.0);
  }
}

}  // namespace ot
