/*
 * Copies the player's figures into the labels each frame, taking them from the tracker on the car
 * and the clock from the director. Without a tracker the number labels keep their last text, while
 * the clock is still handled.
 */
#include "race/hud_readout.h"

#include <cmath>

#include "platform/engine/inspector.h"
#include "platform/engine/text.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/race_director.h"
#include "platform/racing/vehicle_controller.h"

namespace ot {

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
    const auto* vehicle = tracker->raceEnded ? car->getComponent<VehicleController>() : nullptr;
    float speed = vehicle ? vehicle->speedKmh() : tracker->speed;
    // Rounding down first matters because %.0f rounds to the nearest whole number: 99.7 shows as
    // 99, not 100.
    if (speedLabel) speed_.show(*speedLabel, std::floor(speed));
    if (distanceLabel) distance_.show(*distanceLabel, tracker->distance);
    if (scoreLabel) score_.show(*scoreLabel, std::floor(tracker->score));
  }
  if (timeLabel && director) {
    bool timed = director->mode == RaceDirector::TimeTrial;
    timeLabel->gameObject().setActive(timed);
    // The clock stops at 0 and does not show a negative time.
    if (timed) time_.show(*timeLabel, director->timeLeft > 0 ? director->timeLeft : 0.0);
  }
}

}  // namespace ot
