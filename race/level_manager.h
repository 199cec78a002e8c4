#pragma once
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "race/level_targets.h"

namespace ot {

class PlayerTracker;
class Text;

// Shows the chosen level's target and watches the player tracker until it is met; then it
// raises General.levelComplete and unlocks the next level. The level comes from the
// cross-scene LevelManager.levelNumber the menu leaves.
class LevelManager : public Component {
 public:
  static constexpr float kBannerSeconds = 3;

  std::string_view className() const override { return "LevelManager"; }
  void inspect(Inspector& in) override;
  void start() override;
  void update() override;

  Handle<PlayerTracker> handler;
  int targetcloseCalls = 0;
  float targetspeed = 0;
  float targetDistance = 0;
  float targetpoints = 0;
  Text* targetLabel = nullptr;   // the small label during the race
  Text* targetLabel2 = nullptr;  // the large banner of the first seconds
  float timer = kBannerSeconds;
  float ElsapsedTime = 0;
  float tempCalls = 0;
  std::vector<LevelTarget> ladder;  // the levels in order, handed over by the scene

 private:
  void runBanner(float frameSeconds);
  void copyStatistics();
  void judge(const LevelTarget& target, float frameSeconds);
  LevelReadings readings() const;
  void completeLevel(int levelNumber);
};

}  // namespace ot
