#pragma once
#include <cmath>

#include "ads/ads_manager.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/engine/engine.h"

namespace ot::test {

// The simulated network and a registered ad manager on an engine, as the boot scene sets
// them up. settle() lets the network deliver what the last frame made due; call it after
// every frame (lockstep, as the headless console does).
struct AdsRig {
  explicit AdsRig(Engine& game, bool fill = true, bool lockstep = true)
      : engine(game), network(SimulatedAdNetwork::install(game, {fill, lockstep})) {
    manager = game.scenes().persistentScene().createObject("AdsManager")->addComponent<AdsManager>();
    manager->androidEcpmAdId = "test-interstitial";
    manager->androidAdUnitIdBanner = "test-banner";
    manager->androidRewarded = "test-rewarded";
    manager->androidAppOpen = "test-app-open";
    manager->androidNativeId = "test-native";
    manager->androidRewardedInterstitial = "test-rewarded-interstitial";
  }
  void settle() {
    network.advanceClock(engine.time().unscaledTime());
    network.settle();
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine.frame(1.0 / 60.0);
      settle();
    }
  }
  void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }

  Engine& engine;
  SimulatedAdNetwork& network;
  AdsManager* manager = nullptr;
};

}  // namespace ot::test
