#include "race/hud_readout.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/inspector.h"
#include "platform/engine/text.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/race_director.h"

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
    if (speedLabel) speedLabel->text = formatted("%.0f", std::floor(tracker->speed));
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
