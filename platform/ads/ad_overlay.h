#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/ads/ad_types.h"
#include "platform/engine/component.h"

namespace ot {

class Button;
class Text;

// What the overlay needs to know of the ad it shows.
struct AdPresentation {
  AdFormat format = AdFormat::Interstitial;
  bool skip = false;               // a rewarded ad that closes itself after a second, unpaid
  std::function<void()> onEarned;  // rewarded formats: the countdown reached 0
  std::function<void()> onClosed;
};

// A shown full-screen ad: "Advertisement", the format, a countdown and a close button, over
// every canvas. While it is up it swallows every touch and holds the game's time still.
// Headless it closes itself when its time is up; in the window the player closes it.
class AdOverlay : public Component {
 public:
  static constexpr double kRewardedCountdown = 15;
  static constexpr double kPlainDuration = 5;
  static constexpr double kSkipAfter = 1;

  std::string_view className() const override { return "AdOverlay"; }
  void inspect(Inspector& in) override;
  void awake() override;
  void update() override;

  bool showing() const { return shown_.has_value(); }
  // Main thread. False when another ad is already on screen.
  bool present(AdPresentation presentation);
  // As the close button does, whether or not it is live yet. False when nothing is shown.
  bool close();
  // The close button's handler: acts only once the button is live.
  void Close();

 private:
  double duration() const;
  bool closeLive() const;
  void refresh();
  void earn();

  std::optional<AdPresentation> shown_;
  double elapsed_ = 0;
  bool earned_ = false;
  double heldTimeScale_ = 1;
  int64_t holdWrites_ = 0;  // the time's scale writes once the overlay held it
  GameObject* root_ = nullptr;
  Text* formatLabel_ = nullptr;
  Text* countdownLabel_ = nullptr;
  Button* closeButton_ = nullptr;
};

}  // namespace ot
