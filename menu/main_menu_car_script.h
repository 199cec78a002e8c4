#pragma once
#include <optional>

#include "customisation/saved_customisation.h"
#include "platform/engine/component.h"
#include "save/cross_scene_state.h"

namespace ot {

// A showroom car of the garage. It reads its stat values from the save store, dresses
// itself with the car's saved look and hides itself on its first frame; while shown it
// turns towards the viewing angle of the open customisation category.
class MainMenuCarScript : public Component, public CarParts {
 public:
  static constexpr float kTurnStep = 5;  // degrees of the Euler vector per frame

  std::string_view className() const override { return "MainMenuCarScript"; }
  void inspect(Inspector& in) override;
  void awake() override;
  void start() override;
  void update() override;

  float currentUpgradeSpeed = 0;
  float currentUpgradeHandling = 0;
  float currentUpgradeBrake = 0;
  float mintUpgradeSpeed = 0;
  float minUpgradeHandling = 0;
  float minUpgradeBrake = 0;
  float maxUpgradeSpeed = 0;
  float maxUpgradeHandling = 0;
  float maxUpgradeBrake = 0;

  // The yaw the car turns to for the open category; none while paint or nothing is open.
  static std::optional<float> viewingAngle(const CrossSceneState::Menu& flags);

 private:
  float storedOr(std::string_view suffix, float minimum) const;
  Task PrepareCar();
};

}  // namespace ot
