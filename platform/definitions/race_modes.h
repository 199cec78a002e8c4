#pragma once
#include <string>

#include "platform/definitions/save_keys.h"

namespace ot::modes {

// The race modes, as stored under "SelectedModeIndex".
enum RaceMode { OneWay = 0, TwoWay = 1, TimeTrial = 2 };

inline constexpr bool isRaceMode(int mode) { return mode >= OneWay && mode <= TimeTrial; }

// A stored mode that names none of the three races one way.
inline constexpr int savedRaceMode(int stored) { return isRaceMode(stored) ? stored : OneWay; }

// Where the latest score of each mode is kept; `mode` must be a race mode.
inline const std::string& bestScoreKey(int mode) {
  static const std::string* const keysByMode[] = {&keys::kBestScoreOneWay, &keys::kBestScoreTwoWay,
                                                  &keys::kBestScoreTimeAttack};
  return *keysByMode[mode];
}

}  // namespace ot::modes
