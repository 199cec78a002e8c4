#pragma once
#include <string>
#include <string_view>

namespace ot::kitkeys {

// The save keys and scene names the kit reads and writes. The kit sits below the game, so it
// keeps its own copy of the few names it shares with it.
inline const std::string kControllerType = "ControllerType";
inline const std::string kAutoRace = "AutoRace";
inline const std::string kSelectedModeIndex = "SelectedModeIndex";
inline const std::string kBestScore[3] = {"bestScoreOneWay", "bestScoreTwoWay", "bestScoreTimeAttack"};

inline const std::string kHoodSuffix = "HOOD";
inline const std::string kSpoilerSuffix = "SPOILER";
inline const std::string kNeonSuffix = "NEON";
inline const std::string kRimSuffix = "RIM";
inline const std::string kSpeedLevelSuffix = "SPEEDLEVEL";

// "CAR" + car index in decimal + suffix, e.g. "CAR3HOOD".
inline std::string carKey(int car, std::string_view suffix) {
  return "CAR" + std::to_string(car) + std::string(suffix);
}

inline constexpr std::string_view kMenuScene = "new main";
inline constexpr std::string_view kLoadScreen = "LoadScreen";
inline constexpr int kLoadingSceneIndex = 7;

}  // namespace ot::kitkeys
