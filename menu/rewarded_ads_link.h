#pragma once
#include <functional>

namespace ot {

// What the environment buttons need of the ad manager: its held rewarded interstitial,
// shown straight through the ads SDK with a reward callback of the caller's own. The ad
// manager registers itself here as the single instance; until it does, nothing is shown.
class RewardedAdsLink {
 public:
  virtual ~RewardedAdsLink() = default;
  virtual bool holdsRewardedInterstitial() const = 0;
  // onReward may be called on the ads SDK's thread.
  virtual void showRewardedInterstitial(std::function<void()> onReward) = 0;

  // Null while no ad manager is registered.
  static RewardedAdsLink* registered();
  static void setRegistered(RewardedAdsLink* link);
};

}  // namespace ot
