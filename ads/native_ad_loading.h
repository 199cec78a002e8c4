#pragma once
#include "platform/engine/component.h"
#include "platform/engine/handle.h"

namespace ot {

class RawImage;
class Text;

// The loading screen's native-ad panel. It also ends the loading screen: a fixed wait, the
// interstitial when an ad manager is registered, a short wait, then activation of the scene
// the loading-screen service has prepared.
class NativeAdLoading : public Component {
 public:
  static constexpr double kFirstWait = 3.0;
  static constexpr double kSecondWait = 1.0;

  std::string_view className() const override { return "NativeAdLoading"; }
  void inspect(Inspector& in) override;
  void awake() override;
  void start() override;

  void HideNativeAd();
  Task FakeLoading();

  // The panel created last.
  static Handle<NativeAdLoading> instance;

  GameObject* adNativePanel = nullptr;
  RawImage* adIcon = nullptr;
  RawImage* adChoices = nullptr;
  Text* adHeadline = nullptr;
  Text* adCallToAction = nullptr;
  Text* adAdvertiser = nullptr;
  bool nativeAdLoaded = false;
};

}  // namespace ot
