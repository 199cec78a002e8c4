#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/ads/ads_sdk.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/handle.h"

namespace ot {

// The one place that talks to the ads and consent SDKs: asks for consent, keeps one loaded
// ad of each full-screen format, reloads each after it is shown, shows the app-open ad on
// return to the foreground, makes the top banner, and fetches native ads for the panels.
//
// SDK callbacks may arrive on the network's thread. They only store ads, set flags, log
// and start loads, under the manager's lock; the consent steps are posted to the main
// thread. A callback that comes after the manager is gone does nothing.
class AdsManager : public Component {
 public:
  using NativeAdCallback = std::function<void(std::shared_ptr<NativeAd>)>;

  ~AdsManager() override;
  std::string_view className() const override { return "AdsManager"; }
  void inspect(Inspector& in) override;
  void awake() override;
  void start() override;
  void onApplicationPause(bool paused) override;

  // The manager registered last, in any engine of this thread (a leaderboard server replays
  // runs on several threads, each in a game of its own).
  static thread_local Handle<AdsManager> instance;
  // The manager registered in `engine`, or null when there is none or its object is being
  // destroyed. Game code reaches the ads through this, so engines never share a manager.
  static AdsManager* registered(Engine& engine);

  void InitAds();
  void CreateAndLoadRewardedAd();
  void CreateAndLoadRewardedInterstitial();
  void RequestInterstitial();
  void LoadOpenAd();
  void watchRewarded();
  // The held rewarded ad with a reward of the caller's; false when none is ready.
  bool showRewarded(RewardCallback onReward);
  void ShowRewardedInterstitialAd();
  void showInterstitial();
  bool showInterstitialFakeReward();
  void ResetShowingInterstitial();
  bool IsAdAvailable() const;
  void ShowAppOpenAd();
  void RequestBannerTop();
  void DestroyBannerTop();
  void ResetNativeAd();
  void RequestNativeAd(NativeAdCallback callback);

  // Consent sequence.
  void OnConsentInfoUpdated(std::optional<FormError> error);
  void LoadConsentForm();
  void OnLoadConsentForm(const std::shared_ptr<ConsentForm>& form, std::optional<FormError> error);
  void OnShowForm(std::optional<FormError> error);

  // Per-ad handlers and native results.
  void RegisterReloadHandlerRewarded(RewardedAd& ad);
  void RegisterReloadHandlerRewardedInterstitial(RewardedInterstitialAd& ad);
  void RegisterEventHandlersInterstitial(InterstitialAd& ad);
  void RegisterEventHandlersAppOpen(AppOpenAd& ad);
  void HandleNativeAdLoaded(const std::shared_ptr<NativeAd>& ad);
  void HandleNativeAdFailedToLoad(const AdError& error);

  // The held rewarded interstitial (none: no ad ready). The environment unlock and the
  // double reward show it with reward callbacks of their own.
  std::shared_ptr<RewardedInterstitialAd> rewardedInterstitialAd() const;
  std::shared_ptr<NativeAd> nativeAd() const;

  // Ad-unit ids, set on the scene object.
  std::string androidEcpmAdId;
  std::string androidAdUnitIdBanner;
  std::string androidRewarded;
  std::string androidAppOpen;
  std::string androidNativeId;
  std::string androidRewardedInterstitial;
  std::string iOSEcpmAdId;
  std::string iOSAdUnitIdBanner;
  std::string iOSAdRewarded;
  std::string iOSAppOpen;
  std::string iosNativeId;
  std::string iOSRewardedInterstitial;

  std::atomic<bool> ShowingInterstitial{false};

 private:
  struct Gate {
    std::recursive_mutex mutex;
    AdsManager* manager = nullptr;
  };
  // Wraps a callback so it runs under the manager's lock, and not at all once it is gone.
  template <class... Args>
  std::function<void(Args...)> guarded(std::type_identity_t<std::function<void(AdsManager&, Args...)>> handler) const;
  // Runs a consent step on the main thread, if the manager is still there then.
  template <class... Args>
  std::function<void(Args...)> onMainThread(std::type_identity_t<std::function<void(AdsManager&, Args...)>> step);
  AdsSdk* sdk() const;
  // The consent form is up, or will be again: no full-screen ad goes over it.
  bool consentPending() const;
  void log(const std::string& line) const;
  void logError(const std::string& line) const;
  template <class Ad>
  void request(std::shared_ptr<Ad> AdsManager::*held, const char* loadingLine, const std::string& unitId,
               void (AdsSdk::*load)(const std::string&, const AdRequest&, AdsSdk::LoadCallback<Ad>),
               const char* failurePrefix, const char* successPrefix, void (AdsManager::*attach)(Ad&));
  // What a format does when its shown ad goes, closed or unable to open.
  struct ShowEnd {
    void (AdsManager::*reload)();
    bool clearsShowingInterstitial;
    bool logsFirst;
    const char* closedLine;
    const char* failedPrefix;
  };
  FullScreenHandlers showEndHandlers(const ShowEnd& end) const;
  void endShow(const ShowEnd& end, const std::string& line, bool failed);
  void destroyHeldAds();
  // Writes this manager into `instance` and into its engine's registration.
  void registerInstance();

  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
  std::shared_ptr<AdsSdk> sdk_;
  std::shared_ptr<InterstitialAd> interstitialAd1_;
  std::shared_ptr<NativeAdLoader> nativeAdLoader_;
  std::shared_ptr<NativeAd> nativeAd_;
  std::shared_ptr<BannerView> bannerViewTop_;
  std::shared_ptr<RewardedAd> rewardedAd_;
  std::shared_ptr<AppOpenAd> appOpenAd_;
  NativeAdCallback nativeAdAction_;
  std::shared_ptr<RewardedInterstitialAd> rewardedInterstitialAd_;
  std::shared_ptr<ConsentForm> consentForm_;
  bool registered_ = false;
};

template <class... Args>
std::function<void(Args...)> AdsManager::guarded(
    std::type_identity_t<std::function<void(AdsManager&, Args...)>> handler) const {
  return [gate = gate_, handler = std::move(handler)](Args... args) {
    std::lock_guard lock(gate->mutex);
    if (gate->manager) handler(*gate->manager, std::move(args)...);
  };
}

template <class... Args>
std::function<void(Args...)> AdsManager::onMainThread(
    std::type_identity_t<std::function<void(AdsManager&, Args...)>> step) {
  return [queue = &engine().mainThread(), self = Handle<AdsManager>(this), step = std::move(step)](Args... args) {
    queue->post([self, step, args...]() mutable {
      if (AdsManager* manager = self.get()) step(*manager, std::move(args)...);
    });
  };
}

}  // namespace ot
