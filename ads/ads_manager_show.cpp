/*
 * Shows the held full-screen ads, manages the top banner and fetches native ads for the panels.
 * Each full-screen show method takes the gate's lock and returns without showing if its ad is
 * missing or refuses canShowAd(). Before an ad goes up, ResetNativeAd hides the native panels of
 * this engine. Rewarded and interstitial shows also raise ShowingInterstitial, which keeps
 * onApplicationPause from adding an app-open ad on the way back. These methods call one another
 * with the lock held, which works only because the mutex is recursive.
 */
#include "ads/ads_manager.h"
#include "ads/native_ad_loading.h"
#include "ads/native_ad_pause.h"

namespace ot {

namespace {
// Fills the reward parameter for shows that pay nothing.
void earnNothing(const Reward&) {}

// The panels' instance fields are process-wide; a panel of another engine is not ours.
template <class Panel>
Panel* panelIn(const Engine& engine, const Handle<Panel>& latest) {
  Panel* panel = latest.get();
  return panel && &panel->engine() == &engine ? panel : nullptr;
}
}  // namespace

void AdsManager::watchRewarded() { showRewarded(earnNothing); }

bool AdsManager::showRewarded(RewardCallback onReward) {
  std::lock_guard lock(gate_->mutex);
  // On false, onReward is dropped uncalled and the native panels stay as they were.
  if (!rewardedAd_ || !rewardedAd_->canShowAd()) return false;
  ResetNativeAd();
  // Raised before show, so a pause caused by the ad's opening already finds it set.
  ShowingInterstitial = true;
  rewardedAd_->show(std::move(onReward));
  return true;
}

void AdsManager::ShowRewardedInterstitialAd() {
  std::lock_guard lock(gate_->mutex);
  if (!rewardedInterstitialAd_ || !rewardedInterstitialAd_->canShowAd()) return;
  ShowingInterstitial = true;
  ResetNativeAd();
  rewardedInterstitialAd_->show(earnNothing);
}

void AdsManager::showInterstitial() {
  std::lock_guard lock(gate_->mutex);
  log(interstitialAd1_ ? interstitialAd1_->toString() : "Null");
  // The result can be ignored: a refusal is logged inside the call.
  showInterstitialFakeReward();
}

// Pays nothing itself. True means that show was called, not that the ad opened, so a caller must
// not read it as a finished ad.
bool AdsManager::showInterstitialFakeReward() {
  std::lock_guard lock(gate_->mutex);
  if (consentPending()) {
    logError("Consent is not resolved yet: no ad over the consent form.");
    return false;
  }
  if (!interstitialAd1_ || !interstitialAd1_->canShowAd()) {
    logError("Interstitial ad is not ready yet.");
    return false;
  }
  ResetNativeAd();
  ShowingInterstitial = true;
  log("Showing interstitial ad.");
  interstitialAd1_->show();
  return true;
}

void AdsManager::ResetShowingInterstitial() {
  log("Resetting Interstitial");
  ShowingInterstitial = false;
}

void AdsManager::ShowAppOpenAd() {
  std::lock_guard lock(gate_->mutex);
  if (consentPending()) {
    logError("Consent is not resolved yet: no ad over the consent form.");
    return;
  }
  // The panel is hidden and the native ad dropped before the readiness check, so they go even when
  // the app-open ad turns out not to be ready.
  if (NativeAdLoading* loading = panelIn(engine(), NativeAdLoading::instance); loading && loading->adNativePanel)
    loading->adNativePanel->setActive(false);
  ResetNativeAd();
  if (!appOpenAd_ || !appOpenAd_->canShowAd()) {
    logError("App open ad is not ready yet.");
    return;
  }
  log("Showing app open ad.");
  appOpenAd_->show();
}

// Back in the foreground: the app-open ad, unless one of our own full-screen ads is up, the
// loading screen is, or the consent form.
void AdsManager::onApplicationPause(bool paused) {
  // registered returns null for a manager whose object is being destroyed, so that one stops here
  // too.
  if (paused || !registered_ || registered(engine()) != this) return;
  std::lock_guard lock(gate_->mutex);
  if (ShowingInterstitial || panelIn(engine(), NativeAdLoading::instance) || !appOpenAd_ || consentPending()) return;
  ShowAppOpenAd();
  log("Showing OpenAds");
}

void AdsManager::ResetNativeAd() {
  if (NativeAdPause* pause = panelIn(engine(), NativeAdPause::instance)) pause->HideNativeAd();
  if (NativeAdLoading* loading = panelIn(engine(), NativeAdLoading::instance)) loading->HideNativeAd();
  std::lock_guard lock(gate_->mutex);
  // Gives up only the manager's share; a panel that still holds the ad keeps it alive.
  nativeAd_.reset();
}

void AdsManager::RequestBannerTop() {
  std::lock_guard lock(gate_->mutex);
  AdsSdk* ads = sdk();
  if (!ads) return;
  // A second request replaces the first banner rather than stacking two.
  if (bannerViewTop_) bannerViewTop_->destroy();
  bannerViewTop_ = ads->createBanner(androidAdUnitIdBanner, AdSize::Banner, AdPosition::Top);
  bannerViewTop_->loadAd(AdRequest{});
}

void AdsManager::DestroyBannerTop() {
  std::lock_guard lock(gate_->mutex);
  if (!bannerViewTop_) return;
  bannerViewTop_->destroy();
  // Clearing the pointer keeps a later request or the destructor from destroying the same banner
  // again.
  bannerViewTop_.reset();
}

// Only the latest callback is kept: an earlier loader's answer goes to it as well.
void AdsManager::RequestNativeAd(NativeAdCallback callback) {
  std::lock_guard lock(gate_->mutex);
  AdsSdk* ads = sdk();
  if (!ads) {
    // Without an SDK the callback gets its null before this method returns, on the caller's thread
    // and under the lock.
    if (callback) callback(nullptr);
    return;
  }
  nativeAdLoader_ = ads->createNativeLoader(androidNativeId);
  NativeLoaderHandlers handlers;
  handlers.loaded = guarded<std::shared_ptr<NativeAd>>(
      [](AdsManager& m, const std::shared_ptr<NativeAd>& ad) { m.HandleNativeAdLoaded(ad); });
  handlers.failedToLoad =
      guarded<const AdError&>([](AdsManager& m, const AdError& error) { m.HandleNativeAdFailedToLoad(error); });
  nativeAdLoader_->setHandlers(std::move(handlers));
  nativeAdLoader_->loadAd(AdRequest{});
  // An answer on another thread waits for the lock held here, so it finds this callback in place.
  nativeAdAction_ = std::move(callback);
}

void AdsManager::HandleNativeAdLoaded(const std::shared_ptr<NativeAd>& ad) {
  std::lock_guard lock(gate_->mutex);
  log("Native ad loaded.");
  nativeAd_ = ad;
  // The callback is not cleared after use, so the answers of two loaders call it twice; it has to
  // bear that.
  if (nativeAdAction_) nativeAdAction_(ad);
}

void AdsManager::HandleNativeAdFailedToLoad(const AdError& error) {
  std::lock_guard lock(gate_->mutex);
  log("Native ad failed to load: " + error.message);
  // Null tells the requester that no ad is coming; nativeAd_ keeps what it held.
  if (nativeAdAction_) nativeAdAction_(nullptr);
}

}  // namespace ot
