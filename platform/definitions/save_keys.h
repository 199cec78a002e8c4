#pragma once
#include <string>
#include <string_view>

namespace ot::keys {

// Every composite key is built here: prefix, the number in decimal without sign or
// padding, then the optional suffix ("CAR" + 10 + "SPEEDLEVEL" -> "CAR10SPEEDLEVEL").
std::string compose(std::string_view prefix, int number, std::string_view suffix = {});

inline const std::string kCurrency = "Currency";
inline const std::string kLastSelectedCar = "LASTSELECTEDCAR";
inline const std::string kUpgrades = "UPGRADES";
inline const std::string kSelectedModeIndex = "SelectedModeIndex";
inline const std::string kBestScoreOneWay = "bestScoreOneWay";
inline const std::string kBestScoreTwoWay = "bestScoreTwoWay";
inline const std::string kBestScoreTimeAttack = "bestScoreTimeAttack";
inline const std::string kSound = "SOUND";
inline const std::string kFirstTime = "FIRSTTIME";
inline const std::string kPlayDate = "PlayDate";
inline const std::string kBonusDay = "BONUSDAY";
inline const std::string kControllerType = "ControllerType";
inline const std::string kAutoRace = "AutoRace";
inline const std::string kTempScore = "TEMPSCORE";
inline const std::string kFirstRacePlayed = "firstRacePlayed";
inline const std::string kPehliDafa = "PEHLIDAFA";
inline const std::string kClickable = "CLICKABLE";
inline const std::string kHello = "HELLO";
inline const std::string kStaticTime = "STATICTIME";
inline const std::string kVideoTime = "VIDEOTIME";
inline const std::string kFirstEnvBought = "firstEnvBought";
inline const std::string kFirstCarBought = "firstCarBought";
inline const std::string kFirstFiveBought = "firstFiveBought";
inline const std::string kFirstFiveClaimed = "firstFiveClaimed";
inline const std::string kDailyBestEver = "DAILYBESTEVER";
inline const std::string kFreeRideGhost = "FREERIDEGHOST";
// The latest finished daily run, best or not, for the leaderboard.
inline const std::string kLastDailyRun = "LASTDAILYRUN";
// Flag: the last daily run was submitted while the server could not be reached.
inline const std::string kDailyRunDue = "DAILYRUNDUE";
// The name shown on the leaderboard, and the anonymous id the board knows the player by.
inline const std::string kPlayerName = "PLAYERNAME";
inline const std::string kPlayerId = "PLAYERID";
// The page's leaderboard server when it is not the page's own origin: an http(s) address,
// or "off".
inline const std::string kLeaderboardUrl = "LEADERBOARDURL";
inline const std::string kTiltCentre = "TiltCentre";
inline const std::string kTiltSensitivity = "TiltSensitivity";
inline const std::string kTiltDeadZone = "TiltDeadZone";
inline const std::string kFrameRate = "FrameRate";
inline const std::string kQuality = "QUALITY";
inline const std::string kHapticsOff = "HapticsOff";  // 1: no vibration on a near miss or crash

// Prefixes and suffixes of the composite keys.
inline const std::string kCarPrefix = "CAR";
inline const std::string kSpeedLevelSuffix = "SPEEDLEVEL";
inline const std::string kHandlingLevelSuffix = "HANDLINGLEVEL";
inline const std::string kBrakeLevelSuffix = "BRAKELEVEL";
inline const std::string kSpeedSuffix = "SPEED";
inline const std::string kHandlingSuffix = "HANDLING";
inline const std::string kBrakesSuffix = "BRAKES";
inline const std::string kPaintSuffix = "PAINT";
inline const std::string kSpoilerSuffix = "SPOILER";
inline const std::string kHoodSuffix = "HOOD";
inline const std::string kNeonSuffix = "NEON";
inline const std::string kRimSuffix = "RIM";
inline const std::string kSpoilerPrefix = "SPOILER";
inline const std::string kHoodPrefix = "HOOD";
inline const std::string kNeonPrefix = "NEON";
inline const std::string kRimPrefix = "RIM";
inline const std::string kColorPrefix = "COLOR";
inline const std::string kLevelPrefix = "lvl";
inline const std::string kEnvPrefix = "ENV";
inline const std::string kDailyPrefix = "DAILY";
inline const std::string kDailyBestSuffix = "BEST";
inline const std::string kDailyGhostSuffix = "GHOST";
inline const std::string kDailyRankSuffix = "RANK";
inline const std::string kDailyBoardGhostSuffix = "BOARDGHOST";
inline const std::string kDailyBoardGhostNameSuffix = "BOARDGHOSTNAME";

// The common composite keys.
inline std::string carOwned(int car) { return compose(kCarPrefix, car); }
inline std::string carKey(int car, std::string_view suffix) { return compose(kCarPrefix, car, suffix); }
inline std::string levelUnlocked(int level) { return compose(kLevelPrefix, level); }
inline std::string envUnlocked(int env) { return compose(kEnvPrefix, env); }
// The daily run's keys of one day, the day written yyyymmdd ("DAILY20261224BEST").
inline std::string dailyBest(int day) { return compose(kDailyPrefix, day, kDailyBestSuffix); }
inline std::string dailyGhost(int day) { return compose(kDailyPrefix, day, kDailyGhostSuffix); }
// The player's rank on the day's leaderboard, as last learned.
inline std::string dailyRank(int day) { return compose(kDailyPrefix, day, kDailyRankSuffix); }
// A run picked from the day's leaderboard to race as the ghost, and its player's name.
inline std::string dailyBoardGhost(int day) { return compose(kDailyPrefix, day, kDailyBoardGhostSuffix); }
inline std::string dailyBoardGhostName(int day) { return compose(kDailyPrefix, day, kDailyBoardGhostNameSuffix); }

}  // namespace ot::keys
