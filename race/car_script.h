#pragma once
#include "customisation/saved_customisation.h"
#include "platform/engine/component.h"

namespace ot {

class VehicleController;

// Dresses the player's car for the race from the save store: the fitted items and paint,
// and the three handling values raised by the car's upgrade levels.
class CarScript : public Component, public CarParts {
 public:
  static constexpr float kMaxLevel = 5.0f;

  std::string_view className() const override { return "CarScript"; }
  void inspect(Inspector& in) override;
  void awake() override;
  void start() override;

  Task PrepareCar();

  float defMaxSpeed = 0;
  float defHandling = 0;
  float defMaxBrake = 0;
  int speedLevel = 0;
  int handlingLevel = 0;
  int brakeLevel = 0;
  VehicleController* carController = nullptr;
  float maxUpgradeSpeed = 0;
  float maxUpgradeHandling = 0;
  float maxUpgradeBrake = 0;

 private:
  void applyUpgradeLevels();
};

}  // namespace ot
