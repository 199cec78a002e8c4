#pragma once
#include <functional>
#include <string>

#include "platform/ads/ad_types.h"

namespace ot {

// What a shown full-screen ad reports. Any of them may arrive on the SDK's own thread.
struct FullScreenHandlers {
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void(const AdError&)> failedToOpen;
};

using RewardCallback = std::function<void(const Reward&)>;

// A loaded full-screen ad. It shows once; after that (or after destroy) it cannot be shown.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual bool canShowAd() const = 0;
  virtual void destroy() = 0;
  virtual std::string responseInfo() const = 0;
  // The ad's text form, for the log.
  virtual std::string toString() const = 0;
  virtual void setHandlers(FullScreenHandlers handlers) = 0;
};

class InterstitialAd : public FullScreenAd {
 public:
  virtual void show() = 0;
};

class AppOpenAd : public FullScreenAd {
 public:
  virtual void show() = 0;
};

class RewardedAd : public FullScreenAd {
 public:
  virtual void show(RewardCallback onReward) = 0;
};

class RewardedInterstitialAd : public FullScreenAd {
 public:
  virtual void show(RewardCallback onReward) = 0;
};

}  // namespace ot
