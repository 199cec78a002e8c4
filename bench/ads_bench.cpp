#include <benchmark/benchmark.h>

#include <memory>

#include "ads/ads_manager.h"
#include "ads/native_ad_pause.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/engine/engine.h"
#include "platform/store/save_store.h"
#include "save/cross_scene_state.h"
#include "scenes/native_ad_widgets.h"
#include "scenes/scene_builders.h"

namespace ot {
namespace {

constexpr double kFrame = 1.0 / 60;

// The real menu scene with a registered ad manager on the simulated network (lockstep, so
// answers arrive only when the benchmark lets them) and all four full-screen ads held.
struct MenuWithAds {
  MenuWithAds() : store(SaveStore::openInMemory()) {
    crossScene().reset();
    EngineConfig config;
    config.store = store.get();
    engine = std::make_unique<Engine>(config);
    network = &SimulatedAdNetwork::install(*engine, {true, true});
    network->setLatency(0);
    manager = engine->scenes().persistentScene().createObject("AdsManager")->addComponent<AdsManager>();
    manager->androidEcpmAdId = "interstitial";
    manager->androidRewarded = "rewarded";
    manager->androidAppOpen = "app-open";
    manager->androidRewardedInterstitial = "rewarded-interstitial";
    manager->androidNativeId = "native";
    engine->scenes().setBuildList({{"new main", buildMenuScene}});
    engine->scenes().loadScene(0);
    engine->scenes().applyPendingLoad();
    manager->InitAds();
    for (int i = 0; i < 30; ++i) frame();
    engine->log().clear();
  }
  void frame() {
    engine->frame(kFrame);
    settle();
  }
  void settle() {
    network->advanceClock(engine->time().unscaledTime());
    network->settle();
  }

  std::unique_ptr<SaveStore> store;
  std::unique_ptr<Engine> engine;
  SimulatedAdNetwork* network = nullptr;
  AdsManager* manager = nullptr;
};

// A whole menu frame (every component, the main-thread queue, the store commit) while the
// manager holds four ads.
void BM_MenuFrameFourAdsHeld(benchmark::State& state) {
  MenuWithAds menu;
  if (!menu.manager->IsAdAvailable() || !menu.manager->rewardedInterstitialAd()) state.SkipWithError("ads not held");
  for (auto _ : state) menu.engine->frame(kFrame);
}
BENCHMARK(BM_MenuFrameFourAdsHeld);

// The same frame timed the way the two below are, with the timer paused around nothing:
// their baseline, since pausing the timer costs time of its own.
void BM_MenuFrameTimedAlone(benchmark::State& state) {
  MenuWithAds menu;
  for (auto _ : state) {
    state.PauseTiming();
    menu.settle();
    state.ResumeTiming();
    menu.engine->frame(kFrame);
  }
}
BENCHMARK(BM_MenuFrameTimedAlone);

// The main thread's share of a full-screen load answer: the frame that follows one. The
// request and its delivery on the network's thread are outside the timing.
void BM_MenuFrameAfterLoadAnswer(benchmark::State& state) {
  MenuWithAds menu;
  for (auto _ : state) {
    state.PauseTiming();
    menu.manager->RequestInterstitial();
    menu.settle();
    menu.engine->log().clear();
    state.ResumeTiming();
    menu.engine->frame(kFrame);
  }
}
BENCHMARK(BM_MenuFrameAfterLoadAnswer);

// The main thread's share of a native answer: the frame in which a shown pause panel puts
// the new ad on its widgets and registers them.
void BM_MenuFrameAfterNativeAnswer(benchmark::State& state) {
  MenuWithAds menu;
  GameObject* holder = menu.engine->scenes().activeScene()->createObject("PauseNativeAd");
  auto* panel = holder->addComponent<NativeAdPause>();
  buildNativeAdWidgets(*panel, holder, {0, 0, 620, 160});
  menu.frame();
  for (auto _ : state) {
    state.PauseTiming();
    panel->start();  // asks again, as when it first started
    menu.settle();
    menu.engine->log().clear();
    state.ResumeTiming();
    menu.engine->frame(kFrame);
  }
  if (!panel->adNativePanel->activeSelf()) state.SkipWithError("the native ad was not shown");
}
BENCHMARK(BM_MenuFrameAfterNativeAnswer);

// The whole round trip of one load: request on the main thread, answer on the network's
// thread, stored in the manager (wall time, both threads).
void BM_LoadAnswerRoundTrip(benchmark::State& state) {
  MenuWithAds menu;
  for (auto _ : state) {
    menu.manager->RequestInterstitial();
    menu.settle();
  }
  menu.engine->log().clear();
}
BENCHMARK(BM_LoadAnswerRoundTrip);

}  // namespace
}  // namespace ot
