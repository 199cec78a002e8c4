#pragma once

namespace ot {

class MenuScript;

// Every fixed change of the menu's screens: which panels a handler shows and hides, in
// that order. The table behind it is the menu's screen flow at a glance.
enum class PanelMove {
  GarageToMain,
  OpenSettings,
  CloseSettings,
  OpenQuit,
  CloseQuit,
  OpenFreeCash,
  CloseFreeCash,
  OpenGarage,
  CloseGaragePanels,
  GarageToModeChoice,
  OpenUpgrades,
  CloseUpgrades,
  OpenCustomisation,
  CloseCustomisation,
  ModeChoiceToEnvironments,
  ModeChoiceToLevels,
  ModeChoiceToMain,
  EnvironmentsToModeChoice,
  EnvironmentsToMain,
  EnvironmentsToTrafficModes,
  TrafficModesToEnvironments,
  LevelsToModeChoice,
  LevelsToLevelTrafficModes,
  LevelTrafficModesToLevels,
  BackFromCompletedLevel,
  OfferDailyBonus,
  CloseDailyBonus,
  CloseFirstRunCash,
  ModeChoiceToLeaderboard,
  LeaderboardToModeChoice,
};

void movePanels(MenuScript& menu, PanelMove move);

}  // namespace ot
