#pragma once
#include <functional>
#include <memory>

namespace ot {

// What the results screen's double-reward button needs of the ad manager: its held
// rewarded interstitial, shown with a reward callback of the caller's own. The ad manager
// registers itself; until one does (or once its object is gone) there is no ad to show.
class RewardedInterstitialSource {
 public:
  virtual ~RewardedInterstitialSource() = default;
  virtual bool holdsRewardedInterstitial() const = 0;
  // onReward may be called from the ad SDK's thread.
  virtual void showRewardedInterstitial(std::function<void()> onReward) = 0;

  // `life` expires with the registering object, which then counts as not registered.
  static void registerSource(RewardedInterstitialSource* source, std::weak_ptr<void> life);
  static RewardedInterstitialSource* registered();
};

}  // namespace ot
