/*
 * Turns the state of keys and pad into driving inputs and menu actions by walking the binding
 * tables. Driving reads what is held now, while menus need presses, so sticks are compared across
 * two readings. The caller keeps the earlier result of stickDirections and passes it to
 * uiActionsPressed with the current one.
 */
#include "platform/engine/pad_mapping.h"

#include <algorithm>

namespace ot {

namespace {

void addOnce(std::vector<UiAction>& actions, UiAction action) {
  if (std::find(actions.begin(), actions.end(), action) == actions.end()) actions.push_back(action);
}

std::optional<UiAction> stickDirection(const PadBinding& binding, float value) {
  if (value >= kStickPress) return binding.ui;
  if (value <= -kStickPress) return binding.uiNegative;
  return std::nullopt;
}

float driveShare(const PadBinding& binding, const Pad& pad) {
  if (binding.axis) return pad.axis(std::string(binding.name));
  return pad.buttonHeld(std::string(binding.name)) ? 1.0f : 0.0f;
}

}  // namespace

const PadBinding* padBinding(std::string_view name) {
  // The result points into the constant table, so it stays valid for the whole run; an unknown
  // name gives null.
  auto found =
      std::find_if(kPadBindings.begin(), kPadBindings.end(), [&](const PadBinding& b) { return b.name == name; });
  return found == kPadBindings.end() ? nullptr : &*found;
}

// Steering adds up, so opposite d-pad buttons cancel, and a stick at 0.6 with dpright held makes
// 1.6, clamped to 1. Pedals take the strongest control instead: a trigger at 0.4 with A held gives
// 1.
PadDrive padDrive(const Pad& pad) {
  PadDrive drive;
  for (const PadBinding& binding : kPadBindings) {
    float share = driveShare(binding, pad);
    switch (binding.drive) {
      case DriveUse::Steer: drive.steer += share; break;
      case DriveUse::SteerLeft: drive.steer -= share; break;
      case DriveUse::SteerRight: drive.steer += share; break;
      case DriveUse::Gas: drive.gas = std::max(drive.gas, share); break;
      case DriveUse::Brake: drive.brake = std::max(drive.brake, share); break;
      case DriveUse::None: break;
    }
  }
  drive.steer = std::clamp(drive.steer, -1.0f, 1.0f);
  drive.gas = clamp01(drive.gas);
  drive.brake = clamp01(drive.brake);
  return drive;
}

float tiltWithPad(const Input& input) { return std::clamp(input.tilt + padDrive(input.pad).steer, -1.0f, 1.0f); }

StickDirections stickDirections(const Pad& pad) {
  StickDirections directions;
  for (size_t i = 0; i < kPadBindings.size(); ++i)
    if (kPadBindings[i].axis)
      directions[i] = stickDirection(kPadBindings[i], pad.axis(std::string(kPadBindings[i].name)));
  return directions;
}

std::vector<UiAction> uiActionsPressed(const Input& input, const StickDirections& before, const StickDirections& now) {
  std::vector<UiAction> actions;
  // Escape has two rows and so yields both Back and Pause; the caller picks the one that fits.
  for (const KeyBinding& binding : kKeyBindings)
    if (input.keyDown(std::string(binding.key))) addOnce(actions, binding.ui);
  for (size_t i = 0; i < kPadBindings.size(); ++i) {
    const PadBinding& binding = kPadBindings[i];
    if (!binding.axis && binding.ui && input.pad.buttonDown(std::string(binding.name))) addOnce(actions, *binding.ui);
    // A held stick fires once, its return to the middle fires nothing, and a jump straight from
    // left to right fires Right.
    if (binding.axis && now[i] && now[i] != before[i]) addOnce(actions, *now[i]);
  }
  return actions;
}

}  // namespace ot
