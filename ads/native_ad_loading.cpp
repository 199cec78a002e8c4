#include "ads/native_ad_loading.h"

#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/engine/raw_image.h"
#include "platform/engine/text.h"
#include "platform/loading/loading_screen_service.h"

namespace ot {

Handle<NativeAdLoading> NativeAdLoading::instance;

void NativeAdLoading::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("adNativePanel", adNativePanel);
  in.field("adIcon", adIcon);
  in.field("adChoices", adChoices);
  in.field("adHeadline", adHeadline);
  in.field("adCallToAction", adCallToAction);
  in.field("adAdvertiser", adAdvertiser);
  in.field("nativeAdLoaded", nativeAdLoaded);
  in.handler("HideNativeAd", [this] { HideNativeAd(); });
}

void NativeAdLoading::awake() {
  instance.reset(this);
  if (adNativePanel) adNativePanel->setActive(false);
}

// No ad manager is registered in this build, so there is no native request to wait for.
void NativeAdLoading::start() { startTask(FakeLoading()); }

void NativeAdLoading::HideNativeAd() {
  nativeAdLoaded = false;
  if (adNativePanel) adNativePanel->setActive(false);
}

Task NativeAdLoading::FakeLoading() {
  co_await wait(kFirstWait);
  co_await wait(kSecondWait);
  LoadingScreenService::of(engine()).activate();
}

}  // namespace ot
