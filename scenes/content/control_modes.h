#pragma once
#include <array>

namespace ot {

// What the player calls each control mode, by its number in the save ("ControllerType"):
// the same words in Settings and on the pause panel.
inline constexpr std::array<const char*, 3> kControlModeNames{"TILT + AUTO", "TILT + PEDAL", "BUTTONS"};

inline const char* controlModeName(int mode) {
  return mode >= 0 && mode < static_cast<int>(kControlModeNames.size()) ? kControlModeNames[static_cast<size_t>(mode)]
                                                                        : "";
}

}  // namespace ot
