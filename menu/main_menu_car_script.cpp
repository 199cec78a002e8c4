/*
 * Loads a showroom car's saved stats and look, then turns it for the open category. The item lists
 * are built before the saved look is applied, and the car is hidden only after that. Its update
 * then follows the shared menu flags set by the customisation shop.
 */
#include "menu/main_menu_car_script.h"

#include "platform/definitions/save_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/store/save_store.h"

namespace ot {

void MainMenuCarScript::inspect(Inspector& in) {
  Component::inspect(in);
  customisation::inspectParts(in, *this);
  in.field("currentUpgradeSpeed", currentUpgradeSpeed);
  in.field("currentUpgradeHandling", currentUpgradeHandling);
  in.field("currentUpgradeBrake", currentUpgradeBrake);
  in.field("mintUpgradeSpeed", mintUpgradeSpeed);
  in.field("minUpgradeHandling", minUpgradeHandling);
  in.field("minUpgradeBrake", minUpgradeBrake);
  in.field("maxUpgradeSpeed", maxUpgradeSpeed);
  in.field("maxUpgradeHandling", maxUpgradeHandling);
  in.field("maxUpgradeBrake", maxUpgradeBrake);
}

// Only a missing key gives the minimum; a stored value is returned as it is, without a range
// check.
float MainMenuCarScript::storedOr(std::string_view suffix, float minimum) const {
  const std::string key = keys::carKey(carIndex, suffix);
  const SaveStore& store = engine().prefs();
  return store.hasKey(key) ? store.getFloat(key) : minimum;
}

void MainMenuCarScript::awake() {
  currentUpgradeSpeed = storedOr(keys::kSpeedSuffix, mintUpgradeSpeed);
  currentUpgradeHandling = storedOr(keys::kHandlingSuffix, minUpgradeHandling);
  currentUpgradeBrake = storedOr(keys::kBrakesSuffix, minUpgradeBrake);
}

void MainMenuCarScript::start() {
  customisation::buildItemLists(*this);
  startTask(PrepareCar());
}

Task MainMenuCarScript::PrepareCar() {
  customisation::applySavedCustomisation(*this, engine().prefs());
  // Hidden only once dressed; the garage activates the car again when it is to be shown.
  gameObject().setActive(false);
  // Nothing follows this wait, but the co_await is what makes the function a coroutine.
  co_await nextFrame();
}

// The first flag that is set decides, so paint suppresses turning even if another flag is on.
std::optional<float> MainMenuCarScript::viewingAngle(const CrossSceneState::Menu& flags) {
  if (flags.color) return std::nullopt;
  if (flags.spoiler) return 280.0f;
  if (flags.neon) return 310.0f;
  if (flags.rim) return 0.0f;
  if (flags.hood) return 90.0f;
  return std::nullopt;
}

void MainMenuCarScript::update() {
  std::optional<float> angle = viewingAngle(crossScene().menu);
  if (!angle) return;
  const Vec3 from = transform().localEulerAngles();
  const Vec3 to{0, *angle, 0};
  // A plain difference of angles, not the shortest way round: from yaw 0 to 280 the gap is 280,
  // covered in about 56 frames of 5 degrees.
  const Vec3 gap = to - from;
  const float distance = gap.length();
  // The last step lands exactly on the target, and a distance of 0 takes that branch too, so the
  // division never sees zero.
  transform().setLocalEulerAngles(distance <= kTurnStep ? to : from + gap * (kTurnStep / distance));
}

}  // namespace ot
