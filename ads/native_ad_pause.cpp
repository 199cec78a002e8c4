/*
 * Requests a native ad when the pause card's component starts, if there is a manager, and leaves
 * storing and showing it to NativeAdPanel.
 */
#include "ads/native_ad_pause.h"

namespace ot {

thread_local Handle<NativeAdPause> NativeAdPause::instance;

void NativeAdPause::awake() {
  instance.reset(this);
  NativeAdPanel::awake();
}

void NativeAdPause::start() {
  if (AdsManager* manager = adsManager.get()) manager->RequestNativeAd(storeDelivered());
}

void NativeAdPause::HideNativeAd() { hide(false); }

}  // namespace ot
