/*
 * Blends three handling values of the car between their base figures and their upgrade limits
 * according to the saved levels. awake() takes the base figures from the controller, start() loads
 * the levels, and PrepareCar() applies the saved customisation and then the levels.
 */
#include "race/car_script.h"

#include "platform/definitions/save_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/racing/vehicle_controller.h"
#include "platform/store/save_store.h"

namespace ot {

void CarScript::inspect(Inspector& in) {
  Component::inspect(in);
  customisation::inspectParts(in, *this);
  in.field("defMaxSpeed", defMaxSpeed);
  in.field("defHandling", defHandling);
  in.field("defMaxBrake", defMaxBrake);
  in.field("speedLevel", speedLevel);
  in.field("handlingLevel", handlingLevel);
  in.field("brakeLevel", brakeLevel);
  in.field("carController", carController);
  in.field("maxUpgradeSpeed", maxUpgradeSpeed);
  in.field("maxUpgradeHandling", maxUpgradeHandling);
  in.field("maxUpgradeBrake", maxUpgradeBrake);
}

void CarScript::awake() {
  carController = getComponent<VehicleController>();
  if (!carController) return;
  // Taken before applyUpgradeLevels() overwrites the same controller fields. Each blend starts
  // from these copies, so applying the levels again does not add up.
  defMaxSpeed = carController->topSpeed;
  defHandling = carController->highSpeedSteerAngle;
  defMaxBrake = carController->brakeTorque;
}

void CarScript::start() {
  customisation::buildItemLists(*this);
  const SaveStore& prefs = engine().prefs();
  speedLevel = prefs.getInt(keys::carKey(carIndex, keys::kSpeedLevelSuffix));
  handlingLevel = prefs.getInt(keys::carKey(carIndex, keys::kHandlingLevelSuffix));
  brakeLevel = prefs.getInt(keys::carKey(carIndex, keys::kBrakeLevelSuffix));
  // Comes after the levels are loaded, because PrepareCar() reads them.
  startTask(PrepareCar());
}

Task CarScript::PrepareCar() {
  customisation::applySavedCustomisation(*this, engine().prefs(), &engine().log());
  applyUpgradeLevels();
  // Makes this function a coroutine; its work is already done by this point.
  co_await nextFrame();
}

void CarScript::applyUpgradeLevels() {
  if (!carController) return;
  // Level 0 gives the base figure and kMaxLevel the upgrade limit; halfway between 100 and 200
  // would give 150. The cast forces a float division, so levels in between keep their fraction.
  carController->topSpeed = lerp(defMaxSpeed, maxUpgradeSpeed, static_cast<float>(speedLevel) / kMaxLevel);
  carController->highSpeedSteerAngle =
      lerp(defHandling, maxUpgradeHandling, static_cast<float>(handlingLevel) / kMaxLevel);
  carController->brakeTorque = lerp(defMaxBrake, maxUpgradeBrake, static_cast<float>(brakeLevel) / kMaxLevel);
}

}  // namespace ot
