#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/date_stamp.h"
#include "platform/engine/math.h"

namespace ot {

class Button;
class Engine;
class Image;
class SaveStore;
class Text;
class Widget;

// The lucky-wheel reward: the free-gift button's availability, the wheel's three phases
// (full speed, slowing, settling) and the prize of the sector under the pointer, plus the
// static offer's flat payment and the video offer's availability.
class SpinningWheel : public Component {
 public:
  static constexpr int kStaticOfferCash = 50;
  static constexpr int kVideoOfferCash = 100;
  static constexpr float kFirstTimer = 3;
  static constexpr float kTimerAfterSpin = 2;
  static constexpr float kSlowingStep = 0.2f;
  // How long the won sector stays lit before the panel closes itself (CLAIM closes it sooner).
  static constexpr double kPrizeShownSeconds = 3;
  static constexpr std::string_view kReadyLabel = "GOOD LUCK!";

  std::string_view className() const override { return "SpinningWheel"; }
  void inspect(Inspector& in) override;
  void start() override;
  void update() override;

  GameObject* spinWheelPanel = nullptr;
  Text* rewardLabel = nullptr;
  GameObject* freeGiftPanel = nullptr;
  Button* videoButton = nullptr;
  Button* freeGiftButton = nullptr;
  Button* spinButton = nullptr;
  Button* claimRewardButton = nullptr;
  Widget* wheel = nullptr;
  int reward = 0;
  float timer = kFirstTimer;
  float spinAmount = 0;  // degrees per frame
  bool spin = false;
  bool stopSpin = false;
  bool giveinaam = false;

  void TimeCheck();
  void ClaimReward();
  void FreeGiftButton();
  void ViewStaticAD();
  // The video offer's reward: cash and the stamp that starts its wait. Only save keys, so
  // it is paid even if the menu has gone by the time the ad pays.
  static void payVideoOffer(Engine& engine);
  void SpinButton() {}
  void ViewVideoAd();
  void ShowAD(const std::string&) {}

  // The wheel's z rotation, 0 to under 360 degrees.
  float wheelAngle() const;
  // A new spin: the last prize's label and light go.
  void startedSpinning();
  bool prizeShown() const { return prizeLeft_ > 0; }

 private:
  SaveStore& prefs() const;
  void runFullSpeed();
  void runSlowing();
  void settle();
  void payPrize();
  void showPrize(size_t sector);
  void runPrizeMoment();
  void endPrize();
  void turnWheel(float degrees);
  std::string now() const;
  // The span from a stamp to now in seconds; none when absent or not a date (logged once).
  std::optional<int64_t> secondsSince(const std::string& key);

  std::set<std::string> reportedBadStamps_;
  Image* litSector_ = nullptr;
  Color litSectorColor_;  // its own colour, given back when the moment ends
  double prizeLeft_ = 0;
};

}  // namespace ot
