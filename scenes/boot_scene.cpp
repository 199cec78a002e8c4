/*
 * Lays out the boot scene: a dark sky, one object that carries the ad manager with its unit ids,
 * and another that runs StartDelay.
 */
#include "ads/ads_manager.h"
#include "ads/app_tracking_transparency_example.h"
#include "race/start_delay.h"
#include "scenes/scene_builders.h"

namespace ot {

namespace {

// The ad manager lives from here to the end of the run; its ad units are this scene's data.
void addAdsManager(Scene& scene) {
  GameObject* holder = scene.createObject("AdsManager");
  auto* ads = holder->addComponent<AdsManager>();
  // Each platform gets the same six ad formats, but the field names don't follow one pattern
  // (androidRewarded, iOSAdRewarded), so match a changed id by both platform and format.
  ads->androidEcpmAdId = "ca-app-pub-overtake/android-interstitial";
  ads->androidAdUnitIdBanner = "ca-app-pub-overtake/android-banner";
  ads->androidRewarded = "ca-app-pub-overtake/android-rewarded";
  ads->androidAppOpen = "ca-app-pub-overtake/android-app-open";
  ads->androidNativeId = "ca-app-pub-overtake/android-native";
  ads->androidRewardedInterstitial = "ca-app-pub-overtake/android-rewarded-interstitial";
  ads->iOSEcpmAdId = "ca-app-pub-overtake/ios-interstitial";
  ads->iOSAdUnitIdBanner = "ca-app-pub-overtake/ios-banner";
  ads->iOSAdRewarded = "ca-app-pub-overtake/ios-rewarded";
  ads->iOSAppOpen = "ca-app-pub-overtake/ios-app-open";
  ads->iosNativeId = "ca-app-pub-overtake/ios-native";
  ads->iOSRewardedInterstitial = "ca-app-pub-overtake/ios-rewarded-interstitial";
  // Shares the ad manager's object, and so its lifetime.
  holder->addComponent<AppTrackingTransparencyExample>();
}

}  // namespace

void buildBootScene(Scene& scene) {
  scene.render.sky = {0.05f, 0.05f, 0.08f, 1};
  addAdsManager(scene);
  // On an object of its own, apart from the ad manager's holder.
  scene.createObject("StartDelay")->addComponent<StartDelay>();
}

}  // namespace ot
