#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/ad_types.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/consent_sdk.h"
#include "platform/ads/full_screen_ad.h"
#include "platform/ads/native_ad.h"

namespace ot {

// The advertising SDK as the game sees it. Loads answer later, possibly on the SDK's own
// thread; shows and creation calls come from the main thread. A phone build plugs a real
// network in behind this interface.
class AdsSdk {
 public:
  template <class Ad>
  using LoadCallback = std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>;

  virtual ~AdsSdk() = default;
  virtual void initialize(std::function<void()> onInitialized) = 0;
  virtual void loadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback<RewardedAd> onLoaded) = 0;
  virtual void loadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                        LoadCallback<RewardedInterstitialAd> onLoaded) = 0;
  virtual void loadInterstitial(const std::string& unitId, const AdRequest& request,
                                LoadCallback<InterstitialAd> onLoaded) = 0;
  virtual void loadAppOpen(const std::string& unitId, const AdRequest& request, LoadCallback<AppOpenAd> onLoaded) = 0;
  virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
  // A loader restricted to native ads.
  virtual std::shared_ptr<NativeAdLoader> createNativeLoader(const std::string& unitId) = 0;
  virtual ConsentSdk& consent() = 0;
};

}  // namespace ot
