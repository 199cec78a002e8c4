/*
 * Follows one race against the chosen level's target. Each frame update() advances the banner,
 * copies the tracker's figures into this component and hands them to judge(), which writes the
 * label, counts time at speed and tests the target. A met target goes out as a cross-scene flag,
 * which General turns into captions, and as an unlock key in the preferences.
 */
#include "race/level_manager.h"

#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/engine/text.h"
#include "platform/racing/player_tracker.h"
#include "platform/store/save_store.h"
#include "save/cross_scene_state.h"

namespace ot {

void LevelManager::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("handler", handler);
  in.field("targetcloseCalls", targetcloseCalls);
  in.field("targetspeed", targetspeed);
  in.field("targetDistance", targetDistance);
  in.field("targetpoints", targetpoints);
  in.field("targetLabel", targetLabel);
  in.field("targetLabel2", targetLabel2);
  in.field("timer", timer);
  in.field("ElsapsedTime", ElsapsedTime);
  in.field("tempCalls", tempCalls);
}

void LevelManager::start() {
  handler = engine().findObjectOfType<PlayerTracker>();
  targetLabel->gameObject().setActive(false);
}

void LevelManager::update() {
  // The tracker may not be there yet at start, so the search repeats while the handle is empty.
  if (!handler) handler = engine().findObjectOfType<PlayerTracker>();
  const float frameSeconds = static_cast<float>(engine().time().deltaTime());
  runBanner(frameSeconds);
  // The banner shows what the label read at the end of the previous frame.
  targetLabel2->text = targetLabel->text;
  if (!handler) return;
  copyStatistics();
  if (const LevelTarget* target = levelTarget(ladder, crossScene().levels.levelNumber)) judge(*target, frameSeconds);
}

void LevelManager::runBanner(float frameSeconds) {
  // The banner's own active state marks this phase: once it is hidden, the timer rests and the
  // small label is left alone.
  if (!targetLabel2->gameObject().activeSelf()) return;
  if (timer >= 0) timer -= frameSeconds;
  if (timer <= 0) {
    targetLabel2->gameObject().setActive(false);
    targetLabel->gameObject().setActive(true);
  }
}

void LevelManager::copyStatistics() {
  targetcloseCalls = handler->nearMisses;
  targetspeed = handler->speed;
  targetDistance = handler->distance;
  targetpoints = handler->score;
}

LevelReadings LevelManager::readings() const {
  return {targetspeed, targetDistance, targetpoints, targetcloseCalls, ElsapsedTime};
}

void LevelManager::judge(const LevelTarget& target, float frameSeconds) {
  // The label is written before this frame's time counts, so level 1 starts at 15.
  targetLabel->text = labelTextOf(target, readings());
  if (target.shown == ShownNumber::CallsLeftNotBelowZero)
    tempCalls = static_cast<float>(shownNumberOf(target, readings()));
  // Time adds up over separate stretches: falling below the speed pauses the count and does not
  // reset it.
  if (target.timedAtSpeed > 0 && targetspeed >= target.timedAtSpeed) ElsapsedTime += frameSeconds;
  // Runs again in each frame the target still holds and writes the same values. gameOver is not
  // consulted, so a level can still be completed after a crash.
  if (targetMet(target, readings())) completeLevel(crossScene().levels.levelNumber);
}

void LevelManager::completeLevel(int levelNumber) {
  crossScene().race.levelComplete = true;
  const std::string key = unlockKeyOf(ladder, levelNumber);
  // The last level has no successor, so its key is empty and nothing is stored.
  if (!key.empty()) engine().prefs().setInt(key, 1);
}

}  // namespace ot
