#pragma once
#include "ads/native_ad_panel.h"

namespace ot {

// The native ad on the race's pause card, asked for once, when the card is first shown.
class NativeAdPause : public NativeAdPanel {
 public:
  std::string_view className() const override { return "NativeAdPause"; }
  void awake() override;
  void start() override;
  void HideNativeAd() override;

  // The panel created last on this thread.
  static thread_local Handle<NativeAdPause> instance;
};

}  // namespace ot
