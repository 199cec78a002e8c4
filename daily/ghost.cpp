#include "daily/ghost.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "daily/board_ghost.h"
#include "daily/daily_road.h"
#include "daily/ghost_store.h"
#include "daily/player_identity.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/text.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/race_director.h"
#include "platform/racing/race_hooks.h"
#include "platform/racing/vehicle_controller.h"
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

// "10 M AHEAD" / "10 M BEHIND" / "LEVEL": a gap that rounds to nothing has no side.
std::string gapText(float metres) {
  double whole = std::round(std::fabs(static_cast<double>(metres)));
  if (!std::isfinite(whole) || whole < 1) return "LEVEL";
  char text[48];
  std::snprintf(text, sizeof text, "%.0f M %s", whole, metres > 0 ? "AHEAD" : "BEHIND");
  return text;
}

// "10 M AHEAD OF THE GHOST", "3 M BEHIND ANN'S GHOST": the results are set in capitals.
std::string againstGhost(float metres, const std::string& name) {
  std::string whose = "THE GHOST";
  if (!name.empty()) {
    whose = daily::shownName(name) + "'S GHOST";
    std::transform(whose.begin(), whose.end(), whose.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  }
  std::string gap = gapText(metres);
  if (gap == "LEVEL") return "LEVEL WITH " + whose;
  return gap + (metres > 0 ? " OF " : " ") + whose;
}

std::string wholeScore(float score) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", std::isfinite(score) ? std::floor(static_cast<double>(score)) : 0.0);
  return text;
}

}  // namespace

void Ghost::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("shown", shown);
  in.field("gap", gap);
  in.field("ghostScore", ghostScore);
  in.field("ghostName", ghostName);
  in.field("recordedSteps", recordedSteps);
  in.field("newBest", newBest);
  in.field("resultTitle", resultTitle);
  in.field("resultLine", resultLine);
  in.field("day", day);
  in.field("gapLabel", gapLabel);
  in.value("seed", [this] { return InspectValue{static_cast<int64_t>(race.seed)}; });
}

// Built with the race scene, at the end of the frame before its first: where scaled time and
// the physics backlog stand now is where a replay starts its race.
void Ghost::awake() {
  openingTime_ = engine().time().time();
  openingBacklog_ = engine().physicsBacklog();
}

void Ghost::start() {
  if (gapLabel) gapLabel->gameObject().setActive(false);
  int today = day != 0 ? day : daily::dateNumber(engine().clock().now());
  std::optional<daily::BoardGhost> picked =
      day != 0 ? daily::boardGhostFor(engine().prefs(), engine().log(), race, today) : std::nullopt;
  if (picked) {
    ghost_ = std::move(picked->run);
    ghostName = picked->name;
  } else {
    ghost_ = daily::ghostFor(engine().prefs(), engine().log(), race, today);
  }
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

PlayerTracker* Ghost::tracker() const {
  GameObject* car = director ? director->playerCar() : nullptr;
  return car ? car->getComponent<PlayerTracker>() : nullptr;
}

void Ghost::fixedUpdate() {
  GameObject* car = director ? director->playerCar() : nullptr;
  auto* vehicle = car ? car->getComponent<VehicleController>() : nullptr;
  if (vehicle && !driving_ && (day != 0 || replayInputs)) {
    driving_ = true;
    vehicle->beforeStep = [this](VehicleController& v) { driveStep(v); };
  }
  if (!car || director->raceEnded || samples_.size() >= daily::RunRecording::kMostSteps) return;
  daily::TrackSample now = daily::quantise(car->transform().position(), car->transform().localEulerAngles().y);
  samples_.push_back(now);
  recordedSteps = static_cast<int>(samples_.size());
  if (shown) followRecording(now);
}

// The car drives with the whole-number inputs it records, so a replay fed them drives the
// same. Recording ends with the step the tracker ends the race in, which is the same step
// however the frames fall.
void Ghost::driveStep(VehicleController& vehicle) {
  PlayerTracker* player = tracker();
  if ((player && player->raceEnded) || inputs_.size() >= daily::RunRecording::kMostSteps) return;
  daily::StepInput input = daily::StepInput::of(vehicle.gas, vehicle.brake, vehicle.steer);
  if (replayInputs)
    input = inputs_.size() < replayInputs->size() ? (*replayInputs)[inputs_.size()] : daily::StepInput{};
  vehicle.gas = input.gasValue();
  vehicle.brake = input.brakeValue();
  vehicle.steer = input.steerValue();
  inputs_.push_back(input);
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
  const Time& time = engine().time();
  // Paused frames are kept too: the race scene may open under the loading screen's ad, and
  // what its components do frame by frame must fall on the same frames in a replay.
  if (time.timeSinceLevelLoad() - time.deltaTime() < daily::RunRecording::kOpeningSeconds &&
      openingFrames_.size() < daily::RunRecording::kMostOpeningFrames)
    openingFrames_.push_back(time.deltaTime());
  if (shown) writeGap();
  if (!kept_ && director && director->raceEnded) keepFinishedRun();
}

void Ghost::writeGap() {
  if (!gapLabel) return;
  std::string text = gapText(gap);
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
  run.inputs = inputs_;
  run.openingTime = openingTime_;
  run.openingBacklog = openingBacklog_;
  run.openingFrames = openingFrames_;
  return run;
}

void Ghost::keepFinishedRun() {
  kept_ = true;
  if (samples_.empty()) return;
  daily::RunRecording run = recording();
  if (day != 0) {
    SaveStore& prefs = engine().prefs();
    bool hadBest = prefs.hasKey(keys::dailyBest(day));
    float oldBest = daily::dailyBest(prefs, day);
    daily::recordDailyScore(prefs, day, run.score);
    writeResults(run, hadBest, oldBest);
    prefs.setString(keys::kLastDailyRun, daily::encodeRecording(run));
  }
  daily::keepRun(engine().prefs(), run);
}

void Ghost::writeResults(const daily::RunRecording& run, bool hadBest, float oldBest) {
  newBest = !hadBest || run.score > oldBest;
  if (resultTitle) resultTitle->text = "DAILY RUN";
  if (!resultLine) return;
  std::string line = newBest ? "NEW BEST TODAY" : "BEST TODAY " + wholeScore(oldBest);
  std::string against = gapText(gap);
  if (shown) line += "   " + againstGhost(gap, ghostName);
  // A run begun before midnight counts for the day it began on.
  if (day != daily::dateNumber(engine().clock().now())) {
    char date[32];
    std::snprintf(date, sizeof date, "   COUNTS FOR %04d-%02d-%02d", day / 10000, day / 100 % 100, day % 100);
    line += date;
  }
  resultLine->text = line;
  resultLine->gameObject().setActive(true);
}

}  // namespace ot
