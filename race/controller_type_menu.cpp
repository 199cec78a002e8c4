/*
 * Turns a press on one of the three steering options into two saved integers, a highlighted
 * picture and, outside the menu, the state of the gas pedal. start() sends the stored choice
 * through the same apply() as a click, so preferences, pictures and pedal agree from the start.
 * Check() comes after the writes because it tells the vehicle to read its control type again.
 */
#include "race/controller_type_menu.h"

#include "platform/definitions/control_types.h"
#include "platform/definitions/save_keys.h"
#include "platform/definitions/scene_names.h"
#include "platform/engine/button.h"
#include "platform/engine/engine.h"
#include "platform/engine/image.h"
#include "platform/engine/inspector.h"
#include "platform/racing/pedal_button.h"
#include "platform/racing/vehicle_controller.h"
#include "platform/store/save_store.h"

namespace ot {

namespace {

constexpr Color kSelected{1, 1, 0, 1};
constexpr Color kDimmed{0.3f, 0.3f, 0.3f, 0.8f};
constexpr Color kHidden{0, 0, 0, 0};
constexpr Color kShown{1, 1, 1, 1};

// The keys of each option: "ControllerType" is what the kit steers by, "AutoRace" names
// the option itself.
struct OptionKeys {
  int controllerType;
  int autoRace;
};

OptionKeys keysOf(ControllerTypeMenu::controllerType option) {
  switch (option) {
    // Keypad and accelerometer share one steering value and differ only in the second key, which
    // is why start() picks the option by AutoRace and not by ControllerType.
    case ControllerTypeMenu::keypad: return {controls::kSteerByTilt, controls::kKeypadOption};
    case ControllerTypeMenu::accelerometer: return {controls::kSteerByTilt, controls::kAccelerometerOption};
    case ControllerTypeMenu::buttons: break;
  }
  return {controls::kSteerByButtons, controls::kButtonsOption};
}

}  // namespace

void ControllerTypeMenu::inspect(Inspector& in) {
  Component::inspect(in);
  in.value("_controllerType", [this] { return InspectValue{static_cast<int64_t>(_controllerType)}; });
  in.field("Gas", Gas);
  for (size_t i = 0; i < controllerImgaes.size(); ++i)
    in.field("controllerImgaes" + std::to_string(i), controllerImgaes[i]);
  in.handler("OnClick", [this] { OnClick(); });
  in.handler("first", [this] { first(); });
  in.handler("second", [this] { second(); });
  in.handler("third", [this] { third(); });
  in.handler("Check", [this] { Check(); });
}

bool ControllerTypeMenu::inMenu() const {
  const SceneManager& scenes = engine().scenes();
  return scenes.isLoaded(scenes::kMenuAlternative) || scenes.isLoaded(scenes::kMenu);
}

void ControllerTypeMenu::start() {
  // If no object named Gas is found, the field becomes null and applyToGasPedal() returns early.
  if (!inMenu()) {
    GameObject* gas = engine().find("Gas");
    Gas = gas ? gas->getComponent<Button>() : nullptr;
  }
  SaveStore& prefs = engine().prefs();
  // Missing keys get defaults here, but the switch below ends in apply(), which rewrites both, so
  // AutoRace alone decides what ControllerType holds afterwards.
  if (!prefs.hasKey(keys::kControllerType)) prefs.setInt(keys::kControllerType, 2);
  if (!prefs.hasKey(keys::kAutoRace)) prefs.setInt(keys::kAutoRace, controls::kButtonsOption);
  switch (prefs.getInt(keys::kAutoRace)) {
    case controls::kButtonsOption: third(); break;
    case controls::kKeypadOption: first(); break;
    default: second(); break;
  }
  Check();
}

void ControllerTypeMenu::OnClick() {
  apply(_controllerType);
  for (ControllerTypeMenu* option : engine().findObjectsOfType<ControllerTypeMenu>()) option->Check();
}

void ControllerTypeMenu::first() { apply(keypad); }
void ControllerTypeMenu::second() { apply(accelerometer); }
void ControllerTypeMenu::third() { apply(buttons); }

void ControllerTypeMenu::Check() {
  if (auto* vehicle = engine().findObjectOfType<VehicleController>()) vehicle->readControlType();
}

void ControllerTypeMenu::apply(controllerType option) {
  OptionKeys stored = keysOf(option);
  engine().prefs().setInt(keys::kControllerType, stored.controllerType);
  engine().prefs().setInt(keys::kAutoRace, stored.autoRace);
  // The race's pause panel shows the choice as the menu does.
  showChoice(option);
  if (!inMenu()) applyToGasPedal(option == keypad);
}

void ControllerTypeMenu::showChoice(controllerType option) {
  // The index is compared with the enum value, so the pictures must be listed as keypad,
  // accelerometer, buttons: option 1 lights picture 1 and dims 0 and 2.
  for (size_t i = 0; i < controllerImgaes.size(); ++i)
    if (Image* image = controllerImgaes[i]) image->color = static_cast<int>(i) == option ? kSelected : kDimmed;
}

void ControllerTypeMenu::applyToGasPedal(bool automaticGas) {
  if (!Gas) return;
  Gas->interactable = !automaticGas;
  Image* image = Gas->targetGraphic ? Gas->targetGraphic : Gas->getComponent<Image>();
  // Alpha 0 hides the pedal while its object stays active; ControlsHud counts such an image as
  // unseen and switches off a caption tied to it.
  if (image) image->color = automaticGas ? kHidden : kShown;
  if (auto* pedal = Gas->getComponent<PedalButton>()) {
    // Both flags are written in either direction, so leaving the keypad option also clears what
    // automatic gas had set.
    pedal->forceHeld = automaticGas;
    pedal->held = automaticGas;
  }
}

}  // namespace ot
