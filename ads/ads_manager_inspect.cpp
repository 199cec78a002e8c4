/*
 * Publishes the manager to an inspector under fixed names: which objects it holds, its two show
 * states, its ad-unit ids and its argument-free actions. State is handed over as lambdas that read
 * the live members, under the manager's lock where a callback may be replacing them. Actions go
 * through the public methods, so their locks and readiness checks apply here too.
 */
#include "ads/ads_manager.h"
#include "platform/engine/inspector.h"

namespace ot {

void AdsManager::inspect(Inspector& in) {
  Component::inspect(in);
  // `member` is auto because the slots differ in type: most are shared pointers, nativeAdAction_
  // is a std::function. Both convert to bool only explicitly, hence the cast; false means empty.
  auto held = [this, &in](const std::string& name, auto member) {
    in.value(name, [this, member] {
      std::lock_guard lock(gate_->mutex);
      return InspectValue{static_cast<bool>(this->*member)};
    });
  };
  held("interstitialAd1", &AdsManager::interstitialAd1_);
  held("nativeAdLoader", &AdsManager::nativeAdLoader_);
  held("nativeAd", &AdsManager::nativeAd_);
  held("bannerViewTop", &AdsManager::bannerViewTop_);
  held("rewardedAd", &AdsManager::rewardedAd_);
  held("appOpenAd", &AdsManager::appOpenAd_);
  held("nativeAdAction", &AdsManager::nativeAdAction_);
  held("rewardedInterstitialAd", &AdsManager::rewardedInterstitialAd_);
  held("consentForm", &AdsManager::consentForm_);
  // Atomic, so it is read without the lock.
  in.value("ShowingInterstitial", [this] { return InspectValue{ShowingInterstitial.load()}; });
  // IsAdAvailable() takes the lock itself and gives the same answer as "appOpenAd" above.
  in.value("IsAdAvailable", [this] { return InspectValue{IsAdAvailable()}; });
  // The first entry spells out std::pair so that the element type can be deduced; the plain braces
  // after it rely on that, so whichever entry stands first must keep it.
  for (auto [name, id] : {std::pair{"androidEcpmAdId", &androidEcpmAdId},
                          {"androidAdUnitIdBanner", &androidAdUnitIdBanner},
                          {"androidRewarded", &androidRewarded},
                          {"androidAppOpen", &androidAppOpen},
                          {"androidNativeId", &androidNativeId},
                          {"androidRewardedInterstitial", &androidRewardedInterstitial},
                          {"iOSEcpmAdId", &iOSEcpmAdId},
                          {"iOSAdUnitIdBanner", &iOSAdUnitIdBanner},
                          {"iOSAdRewarded", &iOSAdRewarded},
                          {"iOSAppOpen", &iOSAppOpen},
                          {"iosNativeId", &iosNativeId},
                          {"iOSRewardedInterstitial", &iOSRewardedInterstitial}})
    in.field(name, *id);
  in.handler("InitAds", [this] { InitAds(); });
  in.handler("CreateAndLoadRewardedAd", [this] { CreateAndLoadRewardedAd(); });
  in.handler("CreateAndLoadRewardedInterstitial", [this] { CreateAndLoadRewardedInterstitial(); });
  in.handler("RequestInterstitial", [this] { RequestInterstitial(); });
  in.handler("LoadOpenAd", [this] { LoadOpenAd(); });
  in.handler("watchRewarded", [this] { watchRewarded(); });
  in.handler("ShowRewardedInterstitialAd", [this] { ShowRewardedInterstitialAd(); });
  in.handler("showInterstitial", [this] { showInterstitial(); });
  // The result is dropped; a refusal shows only in the error log.
  in.handler("showInterstitialFakeReward", [this] { showInterstitialFakeReward(); });
  in.handler("ResetShowingInterstitial", [this] { ResetShowingInterstitial(); });
  in.handler("ShowAppOpenAd", [this] { ShowAppOpenAd(); });
  in.handler("RequestBannerTop", [this] { RequestBannerTop(); });
  in.handler("DestroyBannerTop", [this] { DestroyBannerTop(); });
  in.handler("ResetNativeAd", [this] { ResetNativeAd(); });
}

}  // namespace ot
