#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ads/full_screen_ad.h"
#include "platform/engine/component.h"

namespace ot {

class PlayerTracker;
class Text;
struct Earnings;

// The results screen on the end-of-race canvas: shows the race's statistics and the cash
// each earned, pays the race, and pays twice the shown total again after a rewarded ad.
class Scoreboard : public Component {
 public:
  std::string_view className() const override { return "Scoreboard"; }
  void inspect(Inspector& in) override;
  // Finds DingSound as soon as the screen exists: its canvas may stay hidden until the race
  // ends, and DisplayResults comes in the same frame it is shown.
  void awake() override;

  GameObject* doubleMoneyButton = nullptr;
  GameObject* doubleScoreLabel = nullptr;
  Text* totalScore = nullptr;
  Text* subTotalMoney = nullptr;
  Text* totalMoney = nullptr;
  Text* totalDistance = nullptr;
  Text* totalNearMiss = nullptr;
  Text* totalOverspeed = nullptr;
  Text* totalOppositeDirection = nullptr;
  Text* totalDistanceMoney = nullptr;
  Text* totalNearMissMoney = nullptr;
  Text* totalOverspeedMoney = nullptr;
  Text* totalOppositeDirectionMoney = nullptr;
  // "+ $N added": what the race has really added to the balance, so a badge or a shown
  // total never reads as more than the cash received.
  Text* cashAddedLabel = nullptr;
  int scoretemp = 0;
  int tempGold = 0;
  bool isVideoWatched = false;
  int64_t cashAdded = 0;

  int totalDistanceMoneyMP() const;
  int totalNearMissMoneyMP() const;
  int totalOverspeedMoneyMP() const;
  int totalOppositeDirectionMP() const;

  // Called once by the race director after it has shown the end-of-race canvas.
  void DisplayResults();
  void ViewVideoAd();
  // Pays the double reward; runs on the main thread (see rewardCallback).
  void HandleShowResult();
  void endAudio();
  void ShowAD(const std::string& zone);

  // The ad's reward callback: safe to call from any thread, late or twice; it hands one
  // reward to the main thread, where HandleShowResult runs if this screen still exists.
  RewardCallback rewardCallback();

 private:
  void showStatistics(const PlayerTracker& tracker, const Earnings& earnings);
  void credit(int64_t amount);
  void showCashAdded();
};

}  // namespace ot
