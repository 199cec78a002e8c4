#pragma once
#include "ads/native_ad_panel.h"

namespace ot {

// The loading screen's native-ad panel. It also ends the loading screen once the native
// request is answered, or unanswered after kNativeAnswerBound: a fixed wait, the
// interstitial, a short wait, then activation of the scene the loading-screen service has
// prepared. The waits count real time, so an
// interstitial holding the game's time still does not hold the loading screen.
class NativeAdLoading : public NativeAdPanel {
 public:
  static constexpr double kFirstWait = 3.0;
  static constexpr double kSecondWait = 1.0;
  // A network that never answers must not keep the player on the loading screen.
  static constexpr double kNativeAnswerBound = 8.0;

  std::string_view className() const override { return "NativeAdLoading"; }
  void awake() override;
  void start() override;
  void HideNativeAd() override;
  Task FakeLoading();

  // The panel created last on this thread.
  static thread_local Handle<NativeAdLoading> instance;

 private:
  void startFakeLoading();
  Task GiveUpOnNativeAd();
  bool managerFound_ = false;
  bool fakeLoadingStarted_ = false;
};

}  // namespace ot
