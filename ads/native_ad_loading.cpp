#include "ads/native_ad_loading.h"

#include "platform/engine/engine.h"
#include "platform/loading/loading_screen_service.h"

namespace ot {

thread_local Handle<NativeAdLoading> NativeAdLoading::instance;

void NativeAdLoading::awake() {
  instance.reset(this);
  NativeAdPanel::awake();
}

// The answer may come on the network's thread, where no task can start: the start is
// handed to the main thread.
void NativeAdLoading::start() {
  AdsManager* manager = adsManager.get();
  managerFound_ = manager != nullptr;
  if (!manager) return startFakeLoading();
  MainThreadQueue* queue = &engine().mainThread();
  Handle<NativeAdLoading> self(this);
  manager->RequestNativeAd(storeDelivered([queue, self] {
    queue->post([self] {
      if (NativeAdLoading* panel = self.get()) panel->startFakeLoading();
    });
  }));
  startTask(GiveUpOnNativeAd());
}

// Real time, as the loading waits count it. An answer that comes later still fills the panel.
Task NativeAdLoading::GiveUpOnNativeAd() {
  const double bound = engine().time().unscaledTime() + kNativeAnswerBound;
  while (!fakeLoadingStarted_ && engine().time().unscaledTime() + 1e-9 < bound) co_await nextFrame();
  if (!fakeLoadingStarted_) {
    engine().log().info("Native ad not answered, loading goes on.");
    startFakeLoading();
  }
}

void NativeAdLoading::HideNativeAd() { hide(true); }

// Only the latest native callback is kept by the manager, so an earlier request's answer
// may arrive here too: the loading sequence still runs once.
void NativeAdLoading::startFakeLoading() {
  if (fakeLoadingStarted_) return;
  fakeLoadingStarted_ = true;
  startTask(FakeLoading());
}

Task NativeAdLoading::FakeLoading() {
  const double first = engine().time().unscaledTime() + kFirstWait;
  while (engine().time().unscaledTime() + 1e-9 < first) co_await nextFrame();
  if (AdsManager* manager = AdsManager::registered(engine()))
    manager->showInterstitial();
  else if (managerFound_)
    engine().log().error("error adsmanager not loaded");
  const double second = engine().time().unscaledTime() + kSecondWait;
  while (engine().time().unscaledTime() + 1e-9 < second) co_await nextFrame();
  LoadingScreenService::of(engine()).activate();
}

}  // namespace ot
