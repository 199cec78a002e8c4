/*
 * Gives each full-screen ad the handlers that run when its show ends. request() has them attached
 * to a loaded ad; a close or a failed opening then reaches endShow(), which starts the next load,
 * logs the outcome and, for the formats that ask for it, clears ShowingInterstitial.
 */
#include "ads/ads_manager.h"

namespace ot {

FullScreenHandlers AdsManager::showEndHandlers(const ShowEnd& end) const {
  FullScreenHandlers handlers;
  // Each handler keeps its own copy of `end`, since the callers pass a temporary that is gone long
  // before the ad closes.
  handlers.closed = guarded<>([end](AdsManager& m) { m.endShow(end, end.closedLine, false); });
  handlers.failedToOpen = guarded<const AdError&>(
      [end](AdsManager& m, const AdError& error) { m.endShow(end, end.failedPrefix + error.toString(), true); });
  return handlers;
}

// A shown ad that fails to open is handled like one that closed: a new one is requested.
void AdsManager::endShow(const ShowEnd& end, const std::string& line, bool failed) {
  auto write = [&] { failed ? logError(line) : log(line); };
  // The flag changes only the order of the log. The rewarded interstitial writes its closed line
  // before "Loading the rewarded interstitial ad."; the interstitial writes "Loading the
  // interstitial ad." first and its closed line after.
  if (end.logsFirst) write();
  (this->*end.reload)();
  if (end.clearsShowingInterstitial) ShowingInterstitial = false;
  if (!end.logsFirst) write();
}

void AdsManager::RegisterReloadHandlerRewarded(RewardedAd& ad) {
  ad.setHandlers(
      showEndHandlers({&AdsManager::CreateAndLoadRewardedAd, true, true, "Rewarded Ad full screen content closed.",
                       "Rewarded ad failed to open full screen content with error : "}));
}

void AdsManager::RegisterReloadHandlerRewardedInterstitial(RewardedInterstitialAd& ad) {
  ad.setHandlers(showEndHandlers({&AdsManager::CreateAndLoadRewardedInterstitial, true, true,
                                  "Rewarded interstitial ad full screen content closed.",
                                  "Rewarded interstitial ad failed to open full screen content with error : "}));
}

void AdsManager::RegisterEventHandlersInterstitial(InterstitialAd& ad) {
  ad.setHandlers(
      showEndHandlers({&AdsManager::RequestInterstitial, true, false, "Interstitial ad full screen content closed.",
                       "Interstitial ad failed to open full screen content with error : "}));
}

void AdsManager::RegisterEventHandlersAppOpen(AppOpenAd& ad) {
  // ShowAppOpenAd() does not set ShowingInterstitial, so the end of its show leaves the flag alone
  // and cannot clear it for another ad.
  FullScreenHandlers handlers =
      showEndHandlers({&AdsManager::LoadOpenAd, false, false, "App open ad full screen content closed.",
                       "App open ad failed to open full screen content with error : "});
  handlers.opened = guarded<>([](AdsManager& m) { m.log("App open ad full screen content opened."); });
  ad.setHandlers(std::move(handlers));
}

}  // namespace ot
