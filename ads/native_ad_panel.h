#pragma once
#include <functional>
#include <memory>
#include <mutex>

#include "ads/ads_manager.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"

namespace ot {

class NativeAd;
class RawImage;
class Text;

// A panel that shows one native ad: the answer to its request is kept until the next frame
// puts the ad's parts on the five widgets, registers them with the ad and shows the panel.
// The answer may come from the network's thread, so it waits in a box of its own that
// outlives the panel.
class NativeAdPanel : public Component {
 public:
  void inspect(Inspector& in) override;
  void awake() override;
  void update() override;
  virtual void HideNativeAd() = 0;

  std::shared_ptr<NativeAd> nativeAd() const;
  bool nativeAdLoaded() const;

  GameObject* adNativePanel = nullptr;
  RawImage* adIcon = nullptr;
  RawImage* adChoices = nullptr;
  Text* adHeadline = nullptr;
  Text* adCallToAction = nullptr;
  Text* adAdvertiser = nullptr;
  Handle<AdsManager> adsManager;

 protected:
  // The callback for RequestNativeAd; callable from any thread. `then` runs after the ad is
  // stored, on the calling thread.
  AdsManager::NativeAdCallback storeDelivered(std::function<void()> then = {});
  // Hides the panel for good: answers that come later are not shown.
  void hide(bool forgetAd);

 private:
  struct Delivery {
    std::mutex mutex;
    std::shared_ptr<NativeAd> ad;
    bool loaded = false;
    bool hidden = false;
  };
  void show(NativeAd& ad);
  std::shared_ptr<Delivery> delivery_ = std::make_shared<Delivery>();
};

}  // namespace ot
