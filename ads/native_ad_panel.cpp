/*
 * Carries a native ad from the thread that delivers it to the widgets. The callback from
 * storeDelivered() puts the answer in the shared delivery box; the next update() takes it out and
 * show() fills, registers and reveals the panel. hide() closes that path for good. The box's mutex
 * is not recursive, so it is released before widgets are touched or outside code is called.
 */
#include "ads/native_ad_panel.h"

#include <array>

#include "platform/ads/native_ad.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/engine/raw_image.h"
#include "platform/engine/text.h"

namespace ot {

void NativeAdPanel::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("adNativePanel", adNativePanel);
  in.field("adIcon", adIcon);
  in.field("adChoices", adChoices);
  in.field("adHeadline", adHeadline);
  in.field("adCallToAction", adCallToAction);
  in.field("adAdvertiser", adAdvertiser);
  in.field("adsManager", adsManager);
  in.value("nativeAd", [this] { return InspectValue{nativeAd() != nullptr}; });
  in.value("nativeAdLoaded", [this] { return InspectValue{nativeAdLoaded()}; });
  in.handler("HideNativeAd", [this] { HideNativeAd(); });
}

void NativeAdPanel::awake() {
  if (adNativePanel) adNativePanel->setActive(false);
  // Empty when the engine has no manager; the panels check it in start().
  adsManager.reset(AdsManager::registered(engine()));
}

std::shared_ptr<NativeAd> NativeAdPanel::nativeAd() const {
  std::lock_guard lock(delivery_->mutex);
  return delivery_->ad;
}

// True from the arrival of an answer, even a null one, until update() shows the ad or hide()
// clears it.
bool NativeAdPanel::nativeAdLoaded() const {
  std::lock_guard lock(delivery_->mutex);
  return delivery_->loaded;
}

// Captures the box and not the panel, so a late answer has somewhere to go after the panel is
// destroyed. `then` also runs for a null ad.
AdsManager::NativeAdCallback NativeAdPanel::storeDelivered(std::function<void()> then) {
  return [delivery = delivery_, then = std::move(then)](std::shared_ptr<NativeAd> ad) {
    {
      std::lock_guard lock(delivery->mutex);
      delivery->ad = std::move(ad);
      delivery->loaded = true;
    }
    if (then) then();
  };
}

void NativeAdPanel::hide(bool forgetAd) {
  {
    std::lock_guard lock(delivery_->mutex);
    // When kept, the ad can still be read through nativeAd() although it is no longer shown.
    if (forgetAd) delivery_->ad.reset();
    delivery_->loaded = false;
    delivery_->hidden = true;
  }
  if (adNativePanel) adNativePanel->setActive(false);
}

void NativeAdPanel::update() {
  std::shared_ptr<NativeAd> ad;
  {
    std::lock_guard lock(delivery_->mutex);
    if (!delivery_->ad || !delivery_->loaded || delivery_->hidden) return;
    // Cleared so that one answer is shown once and not again in every frame. A null answer never
    // gets this far and leaves the panel hidden.
    delivery_->loaded = false;
    ad = delivery_->ad;
  }
  show(*ad);
}

// The five widgets must be set before an ad arrives; only adNativePanel may be null.
void NativeAdPanel::show(NativeAd& ad) {
  adIcon->texture = ad.getIconTexture();
  adChoices->texture = ad.getAdChoicesLogoTexture();
  adHeadline->text = ad.getHeadlineText();
  adAdvertiser->text = ad.getAdvertiserText();
  adCallToAction->text = ad.getCallToActionText();
  const std::array<bool, 5> registered{
      ad.registerIconImageGameObject(adIcon->gameObject()),
      ad.registerAdChoicesLogoGameObject(adChoices->gameObject()),
      ad.registerHeadlineTextGameObject(adHeadline->gameObject()),
      ad.registerCallToActionTextGameObject(adCallToAction->gameObject()),
      ad.registerAdvertiserTextGameObject(adAdvertiser->gameObject()),
  };
  // Same order as `registered`: if entry 2 is false, "headline not reg" is logged. A refusal does
  // not keep the panel from showing.
  static constexpr std::array<const char*, 5> kRefused{"icon not reg", "adcgoice not reg", "headline not reg",
                                                       "call to action not reg", "advertiser not reg"};
  for (size_t i = 0; i < registered.size(); ++i)
    if (!registered[i]) engine().log().info(kRefused[i]);
  if (adNativePanel) adNativePanel->setActive(true);
}

}  // namespace ot
