#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "daily/run_recording.h"
#include "platform/engine/component.h"

namespace ot {

class PlayerTracker;
class RaceDirector;
class Scene;
class Text;
class VehicleController;

// Records the player's car at every physics step of a daily run or a free ride (and, in a
// daily run, the inputs it drove with), keeps the finished run when it is the best of its
// race, and drives the kept run of the same race alongside as a translucent car that
// nothing collides with. `gap` is how far the player is ahead of it in metres (negative:
// behind). The results of a daily run say so, whether it is the day's new best and how it
// ended against the ghost.
class Ghost : public Component {
 public:
  // Builds car `car`'s model, meshes only, under `parent`.
  using CarModel = std::function<GameObject*(Scene& scene, GameObject* parent, int car)>;

  std::string_view className() const override { return "Ghost"; }
  void inspect(Inspector& in) override;
  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void update() override;

  // Scene set-up.
  RaceDirector* director = nullptr;
  CarModel carModel;
  Text* gapLabel = nullptr;  // hidden while no ghost drives
  Text* resultTitle = nullptr;
  Text* resultLine = nullptr;
  daily::RaceKey race;
  int day = 0;  // yyyymmdd of a daily run, 0 for a free ride
  // A replay drives the car with these instead of the player's inputs.
  const std::vector<daily::StepInput>* replayInputs = nullptr;

  bool shown = false;  // a kept run drives along
  float gap = 0;
  float ghostScore = 0;
  std::string ghostName;  // the player of a run picked from the leaderboard, else empty
  int recordedSteps = 0;
  bool newBest = false;  // the finished daily run beat the day's best

  // The run so far, as it would be kept.
  daily::RunRecording recording() const;
  // Steps driven with recorded or replayed inputs.
  const std::vector<daily::StepInput>& drivenInputs() const { return inputs_; }

 private:
  PlayerTracker* tracker() const;
  void driveStep(VehicleController& vehicle);
  void writeResults(const daily::RunRecording& run, bool hadBest, float oldBest);
  void showGhost();
  void followRecording(const daily::TrackSample& player);
  void writeGap();
  void keepFinishedRun();

  std::optional<daily::RunRecording> ghost_;
  GameObject* ghostCar_ = nullptr;
  std::vector<daily::TrackSample> samples_;
  std::vector<daily::StepInput> inputs_;
  double openingTime_ = 0, openingBacklog_ = 0;
  std::vector<double> openingFrames_;
  bool kept_ = false;
  bool driving_ = false;
};

}  // namespace ot
