#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/input.h"

namespace ot {

// What a control means on a menu or the pause panel: move the focus, press the focused
// button, go back, pause.
enum class UiAction { Up, Down, Left, Right, Confirm, Back, Pause };

// What a pad control does in the race, alongside the pedals, steering buttons and keys.
enum class DriveUse { None, Steer, SteerLeft, SteerRight, Gas, Brake };

struct PadBinding {
  std::string_view name;  // SDL's game-controller name
  bool axis = false;
  DriveUse drive = DriveUse::None;
  std::optional<UiAction> ui;          // a press, or an axis pushed towards +1
  std::optional<UiAction> uiNegative;  // an axis pushed towards -1
};

// The pad's controls, as the keys and the touch controls have them: the left stick and
// the d-pad steer (the stick in proportion), the right trigger and A are gas, the left
// trigger and B brake, Start pauses as Esc does; on menus the d-pad and the stick move the
// focus as the arrows do, A presses as Enter does and B goes back as Esc does.
inline constexpr std::array<PadBinding, 11> kPadBindings{{
    {"a", false, DriveUse::Gas, UiAction::Confirm, {}},
    {"b", false, DriveUse::Brake, UiAction::Back, {}},
    {"start", false, DriveUse::None, UiAction::Pause, {}},
    {"dpup", false, DriveUse::None, UiAction::Up, {}},
    {"dpdown", false, DriveUse::None, UiAction::Down, {}},
    {"dpleft", false, DriveUse::SteerLeft, UiAction::Left, {}},
    {"dpright", false, DriveUse::SteerRight, UiAction::Right, {}},
    {"leftx", true, DriveUse::Steer, UiAction::Right, UiAction::Left},
    {"lefty", true, DriveUse::None, UiAction::Down, UiAction::Up},
    {"lefttrigger", true, DriveUse::Brake, {}, {}},
    {"righttrigger", true, DriveUse::Gas, {}, {}},
}};

// The keys that do the same on menus.
struct KeyBinding {
  std::string_view key;
  UiAction ui;
};
inline constexpr std::array<KeyBinding, 7> kKeyBindings{{
    {"up", UiAction::Up},
    {"down", UiAction::Down},
    {"left", UiAction::Left},
    {"right", UiAction::Right},
    {"enter", UiAction::Confirm},
    {"escape", UiAction::Back},
    {"escape", UiAction::Pause},
}};

// A stick counts as a menu press once it is pushed this far.
inline constexpr float kStickPress = 0.5f;

const PadBinding* padBinding(std::string_view name);

// The pad's share of the car's inputs this frame: steer -1..1, gas and brake 0..1.
struct PadDrive {
  float steer = 0;
  float gas = 0;
  float brake = 0;
};
PadDrive padDrive(const Pad& pad);

// The tilt the car steers by with tilt steering: the phone's (or its keyboard stand-in's),
// with the pad's steering added.
float tiltWithPad(const Input& input);

// Where each of the pad's sticks points on a menu: its action while pushed past
// kStickPress, none in the middle. A stick gives a menu press when this changes.
using StickDirections = std::array<std::optional<UiAction>, kPadBindings.size()>;
StickDirections stickDirections(const Pad& pad);

// The menu actions pressed this frame by keys, pad buttons and sticks that moved from
// `before` to `now`, in table order without repeats.
std::vector<UiAction> uiActionsPressed(const Input& input, const StickDirections& before, const StickDirections& now);

}  // namespace ot
