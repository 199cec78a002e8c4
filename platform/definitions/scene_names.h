/*
 * Lists scenes by build index and by name as compile-time constants. The number inside a name is
 * not its index: kLevelsIndex is 9, while the name in kLevels begins with 11 and the one in kSnow
 * with 09.
 */
#pragma once
#include <string_view>

namespace ot::scenes {

// Build indices and scene names the game refers to.
inline constexpr int kBootIndex = 0;
inline constexpr int kMenuIndex = 1;
inline constexpr int kLoadingIndex = 7;
inline constexpr int kLevelsIndex = 9;

// These views point at string literals, so they stay valid for the whole run. Comparing them is
// exact, including case and spaces.
inline constexpr std::string_view kMenu = "new main";
inline constexpr std::string_view kMenuAlternative = "Main Menu";
inline constexpr std::string_view kHighwaySunny = "01-HighwaySunny";
inline constexpr std::string_view kCity = "02-City";
inline constexpr std::string_view kForest = "03-Forest";
inline constexpr std::string_view kDesert = "06-Desert";
inline constexpr std::string_view kSnow = "09-Snow";
inline constexpr std::string_view kLevels = "11-Levels";
inline constexpr std::string_view kNightHighway = "12-NightHighway";
inline constexpr std::string_view kRainyCoast = "13-RainyCoast";
inline constexpr std::string_view kLoadScreen = "LoadScreen";
inline constexpr std::string_view kBoot = "Boot";
inline constexpr std::string_view kLoading = "Loading";
inline constexpr std::string_view kCredits = "Credits";

}  // namespace ot::scenes
