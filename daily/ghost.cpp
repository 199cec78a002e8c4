/*
 * Samples the player's car at each physics step and moves an earlier recording beside it by step
 * number. start() looks that recording up by `race`, so `race`, `day` and `carModel` have to be
 * set before it runs. fixedUpdate() appends a sample and then places the ghost, so the length of
 * samples_ is the clock both cars share. update() writes the gap and, once the race has ended,
 * stores the new run a single time.
 */
#include "daily/ghost.h"

#include <algorithm>
#include <cstdio>

#include "daily/daily_road.h"
#include "daily/ghost_store.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/text.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/race_director.h"
#include "platform/racing/race_hooks.h"
#include "platform/store/save_store.h"

namespace ot {

namespace {

constexpr Color kGhostColor{0.55f, 0.85f, 1.0f, 0.35f};
constexpr int kTopLevel = 5;
constexpr int kLastCar = 11;

// Clamped to 0..5, so an odd value in the save store still gives a recording that
// decodeRecording() accepts.
int levelOf(const SaveStore& prefs, int car, const std::string& suffix) {
  return std::clamp(prefs.getInt(keys::carKey(car, suffix)), 0, kTopLevel);
}

}  // namespace

void Ghost::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("shown", shown);
  in.field("gap", gap);
  in.field("ghostScore", ghostScore);
  in.field("recordedSteps", recordedSteps);
  in.field("day", day);
  in.field("gapLabel", gapLabel);
  in.value("seed", [this] { return InspectValue{static_cast<int64_t>(race.seed)}; });
}

void Ghost::start() {
  if (gapLabel) gapLabel->gameObject().setActive(false);
  int today = day != 0 ? day : daily::dateNumber(engine().clock().now());
  ghost_ = daily::ghostFor(engine().prefs(), engine().log(), race, today);
  if (ghost_) showGhost();
}

// The ghost wears one see-through material and has no collider, so neither the player's car
// nor the traffic can touch it and the race runs exactly as it would without it.
void Ghost::showGhost() {
  // Leaving early keeps `shown` false, and that flag keeps followRecording() away from a null
  // ghostCar_. The player's run is recorded all the same.
  if (!carModel) return;
  ghostCar_ = carModel(gameObject().scene(), &gameObject(), ghost_->car);
  if (!ghostCar_) return;
  Material* look = engine().materials().get("Ghost", kGhostColor);
  std::vector<MeshRenderer*> meshes;
  ghostCar_->getComponentsInChildren<MeshRenderer>(meshes, true);
  for (MeshRenderer* mesh : meshes) mesh->material = look;
  shown = true;
  ghostScore = ghost_->score;
  // samples_ is still empty, so this places the ghost at step 0 with a gap of 0. front() exists
  // because ghostFor() returns no recording without samples.
  followRecording(ghost_->samples.front());
  if (gapLabel) gapLabel->gameObject().setActive(true);
  char line[64];
  std::snprintf(line, sizeof line, "Ghost of a run scoring %.0f drives along", static_cast<double>(ghost_->score));
  engine().log().info(line);
}

void Ghost::fixedUpdate() {
  GameObject* car = director ? director->playerCar() : nullptr;
  // Stopping at kMostSteps keeps the run readable, since decodeRecording() refuses a longer one.
  // The ghost stands still from then on too.
  if (!car || director->raceEnded || samples_.size() >= daily::RunRecording::kMostSteps) return;
  daily::TrackSample now = daily::quantise(car->transform().position(), car->transform().localEulerAngles().y);
  samples_.push_back(now);
  recordedSteps = static_cast<int>(samples_.size());
  if (shown) followRecording(now);
}

// Step n of the race shows step n of the kept run; after its end the ghost stays where it
// stopped.
void Ghost::followRecording(const daily::TrackSample& player) {
  const std::vector<daily::TrackSample>& track = ghost_->samples;
  // With 300 steps driven against a track of 250 this gives 249, the last sample. The empty case
  // is split off because 0 - 1 would wrap round in size_t.
  size_t step = samples_.empty() ? 0 : std::min(samples_.size(), track.size()) - 1;
  const daily::TrackSample& at = track[step];
  ghostCar_->transform().setPosition(daily::positionOf(at));
  ghostCar_->transform().setLocalEulerAngles({0, daily::headingOf(at), 0});
  // Samples count centimetres: a player at 12500 and a ghost at 11000 give +15.
  gap = static_cast<float>(player.z - at.z) / 100.0f;
}

void Ghost::update() {
  if (shown) writeGap();
  if (!kept_ && director && director->raceEnded) keepFinishedRun();
}

void Ghost::writeGap() {
  if (!gapLabel) return;
  char text[32];
  // The plus flag gives a lead its sign as well: 15 reads "GHOST +15 M", -3.2 reads "GHOST -3 M".
  std::snprintf(text, sizeof text, "GHOST %+.0f M", static_cast<double>(gap));
  if (gapLabel->text != text) gapLabel->text = text;
}

daily::RunRecording Ghost::recording() const {
  daily::RunRecording run;
  run.race = race;
  run.day = day;
  SaveStore& prefs = engine().prefs();
  run.car = std::clamp(RaceHooks::of(engine()).selectedCarIndex(), 0, kLastCar);
  run.upgradeLevels = {levelOf(prefs, run.car, keys::kSpeedLevelSuffix),
                       levelOf(prefs, run.car, keys::kHandlingLevelSuffix),
                       levelOf(prefs, run.car, keys::kBrakeLevelSuffix)};
  GameObject* car = director ? director->playerCar() : nullptr;
  PlayerTracker* tracker = car ? car->getComponent<PlayerTracker>() : nullptr;
  run.score = tracker ? tracker->score : 0;
  run.samples = samples_;
  return run;
}

void Ghost::keepFinishedRun() {
  // Set before the early return, so a race that ended without samples is not tried again every
  // frame.
  kept_ = true;
  if (samples_.empty()) return;
  daily::RunRecording run = recording();
  if (day != 0) daily::recordDailyScore(engine().prefs(), day, run.score);
  daily::keepRun(engine().prefs(), run);
}

}  // namespace ot
