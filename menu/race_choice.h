#pragma once
#include "menu/menu_part.h"
#include "platform/definitions/race_modes.h"
#include "save/environment_routes.h"

namespace ot {

// The choice of race: environments and their rewarded unlock, the traffic modes, and the
// level list with its locks and scroll position.
class RaceChoice : MenuPart {
 public:
  static constexpr int kEnvironmentCount = ot::kEnvironmentCount;
  using TrafficMode = modes::RaceMode;
  using enum modes::RaceMode;

  explicit RaceChoice(MenuScript& menu) : MenuPart(menu) {}

  void selectEnvironment(int environment);
  void unlockEnvironment(int environment) { unlockEnvironmentIn(engine(), environment); }
  // Only save keys and a log line, so a reward that comes after the menu has gone still unlocks.
  static void unlockEnvironmentIn(Engine& engine, int environment);
  void chooseFreeRideMode(TrafficMode mode);
  void chooseLevelsMode(TrafficMode mode);
  // Today's road, mode and traffic with the chosen car.
  void startDailyRun();
  // Each frame: the lock badges of the environments, then of the levels.
  void removeEnvironmentLocks();
  void checkLevelLocks();
  void scrollLevelList();
  void selectLevel(int level);

 private:
  void chooseTrafficMode(TrafficMode mode);
};

}  // namespace ot
