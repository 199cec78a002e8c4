/*
 * Runs the prize wheel as a chain of flags over many frames: spin turns it by a steady step,
 * stopSpin shrinks that step, and giveinaam picks the sector under the final angle and pays it.
 * The won slice then stays lit until a countdown ends or the panel closes. A spin begins when
 * other code sets spinAmount and spin. Separately, date stamps in the save decide when the
 * free-gift and video buttons unlock, and the payouts write those stamps.
 */
#include "rewards/spinning_wheel.h"

#include "ads/ads_manager.h"
#include "ads/reward_hand_over.h"
#include "menu/set_shown.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/button.h"
#include "platform/engine/engine.h"
#include "platform/engine/handle.h"
#include "platform/engine/image.h"
#include "platform/engine/inspector.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"
#include "platform/store/save_store.h"
#include "rewards/wheel_sectors.h"
#include "save/cash.h"

namespace ot {

namespace {

constexpr int64_t kSecondsPerHour = int64_t{60} * 60;
constexpr int64_t kHoursPerDay = 24;
constexpr int64_t kFreeGiftHours = 12;
constexpr int64_t kVideoWaitMinutes = 5;

void setInteractable(Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

// The hours left after whole days are taken out of a span, as a time span reports them.
int64_t hoursComponent(int64_t seconds) { return seconds / kSecondsPerHour % kHoursPerDay; }
int64_t minutesComponent(int64_t seconds) { return seconds / 60 % 60; }

}  // namespace

SaveStore& SpinningWheel::prefs() const { return engine().prefs(); }

void SpinningWheel::start() {
  // kPehliDafa marks this as done, so a later start does not overwrite the 0 that payPrize puts in
  // kClickable.
  if (prefs().getInt(keys::kPehliDafa) == 1) return;
  prefs().setInt(keys::kClickable, 1);
  prefs().setInt(keys::kPehliDafa, 1);
}

// One update can pass through two phases: the frame that ends full speed also makes the first
// slowing turn, and the last slowing turn also settles. The prize moment runs before settle, so a
// newly lit prize starts its countdown on the next frame.
void SpinningWheel::update() {
  TimeCheck();
  if (spin) runFullSpeed();
  if (stopSpin) runSlowing();
  runPrizeMoment();
  if (giveinaam) settle();
}

std::optional<int64_t> SpinningWheel::secondsSince(const std::string& key) {
  if (!prefs().hasKey(key)) return std::nullopt;
  std::string stamp = prefs().getString(key);
  std::optional<LocalDateTime> when = parseGeneral(stamp, engine().culture());
  if (!when) {
    // Checked every frame: say it once per stamp, not sixty times a second.
    if (reportedBadStamps_.insert(key + "=" + stamp).second)
      engine().log().error(key + " \"" + stamp + "\" is not a date of this culture; taken as never stamped");
    return std::nullopt;
  }
  // Negative when the stamp lies ahead of the clock; neither wait then counts as over.
  return toSerialSeconds(engine().clock().now()) - toSerialSeconds(*when);
}

void SpinningWheel::TimeCheck() {
  std::optional<int64_t> sincePrize = secondsSince(keys::kHello);
  if (!sincePrize || hoursComponent(*sincePrize) >= kFreeGiftHours) setInteractable(freeGiftButton, true);
  std::optional<int64_t> sinceVideo = secondsSince(keys::kVideoTime);
  if (!sinceVideo || minutesComponent(*sinceVideo) >= kVideoWaitMinutes) setInteractable(videoButton, true);
}

void SpinningWheel::runFullSpeed() {
  turnWheel(spinAmount);
  if (timer >= 0) timer -= static_cast<float>(engine().time().deltaTime());
  if (timer <= 0) {
    spin = false;
    stopSpin = true;
  }
}

void SpinningWheel::runSlowing() {
  turnWheel(spinAmount);
  // Taken off after the turn, so the first slowing frame still moves the full step. From 12
  // degrees this takes about 60 frames and 366 degrees: 12 + 11.8 + ... + 0.2.
  spinAmount -= kSlowingStep;
  if (spinAmount <= 0) {
    timer = kTimerAfterSpin;
    stopSpin = false;
    giveinaam = true;
  }
}

// Paid at once; the panel stays up with the won sector lit, so the player sees the prize.
void SpinningWheel::settle() {
  // At 100 degrees this is index 2, which pays 20. At exactly 0 there is no sector, so nothing is
  // paid and the label stays.
  if (std::optional<size_t> index = sectorIndexAt(wheelAngle())) {
    const WheelSector& sector = kWheelSectors[*index];
    reward = sector.prize;
    if (rewardLabel) rewardLabel->text = sectorLabel(sector);
    payPrize();
    showPrize(*index);
  }
  // Must follow payPrize, which locks this button.
  setInteractable(claimRewardButton, true);
  giveinaam = false;
}

void SpinningWheel::showPrize(size_t sector) {
  // Gives a slice that is still lit its own colour back first; otherwise the lit colour could be
  // saved below as the original.
  endPrize();
  GameObject* slice = wheel ? wheel->gameObject().findChild("Sector" + std::to_string(sector)) : nullptr;
  Image* image = slice ? slice->getComponent<Image>() : nullptr;
  // Set before the image check, so the panel still closes on time when no slice is found to light.
  prizeLeft_ = kPrizeShownSeconds;
  if (!image) return;
  litSector_ = image;
  litSectorColor_ = image->color;
  image->color = Color{1.0f, 0.98f, 0.86f, 1.0f};
}

// Ends when the player closes the panel (CLAIM) or the time is up. Unscaled time: it is
// part of the menu's screens, not of a race.
void SpinningWheel::runPrizeMoment() {
  if (prizeLeft_ <= 0) return;
  bool open = spinWheelPanel && spinWheelPanel->activeInHierarchy();
  prizeLeft_ -= engine().time().unscaledDeltaTime();
  // The small tolerance absorbs rounding from the repeated subtraction, which could otherwise hold
  // the panel open one frame longer.
  if (open && prizeLeft_ > 1e-9) return;
  setShown(spinWheelPanel, false);
  endPrize();
}

void SpinningWheel::endPrize() {
  if (litSector_) litSector_->color = litSectorColor_;
  litSector_ = nullptr;
  prizeLeft_ = 0;
}

void SpinningWheel::startedSpinning() {
  endPrize();
  if (rewardLabel) rewardLabel->text = std::string(kReadyLabel);
}

void SpinningWheel::ClaimReward() {
  setShown(spinWheelPanel, false);
  payPrize();
}

// A sector with a prize of 0 comes through here too, so the free gift's wait starts from kHello
// whatever was won.
void SpinningWheel::payPrize() {
  engine().log().info("reward = " + std::to_string(reward));
  creditCash(prefs(), reward);
  setInteractable(claimRewardButton, false);
  setInteractable(spinButton, true);
  prefs().setInt(keys::kClickable, 0);
  prefs().setString(keys::kHello, now());
  prefs().flush();
}

// Showing the panel is enough to start a spin: LuckyWheelPanel sees it appear in its lateUpdate.
void SpinningWheel::FreeGiftButton() {
  setShown(spinWheelPanel, true);
  setShown(freeGiftPanel, false);
}

void SpinningWheel::ViewStaticAD() {
  creditCash(prefs(), kStaticOfferCash);
  prefs().setString(keys::kStaticTime, now());
}

// TimeCheck never locks the button, so a paid video locks it here; the stamp then keeps it
// locked for the wait (and a menu opened later starts with it locked).
void SpinningWheel::ViewVideoAd() {
  AdsManager* ads = AdsManager::registered(engine());
  if (!ads) return;
  Engine& game = engine();
  Handle<SpinningWheel> self(this);
  // Holds the engine and a Handle instead of this: the payment needs no wheel, and the button is
  // touched only if self.get() still finds one.
  ads->showRewarded(keptRewardOnMainThread(game, [&game, self] {
    payVideoOffer(game);
    if (SpinningWheel* wheel = self.get()) setInteractable(wheel->videoButton, false);
  }));
}

void SpinningWheel::payVideoOffer(Engine& engine) {
  SaveStore& prefs = engine.prefs();
  creditCash(prefs, kVideoOfferCash);
  prefs.setString(keys::kVideoTime, formatGeneral(engine.clock().now(), engine.culture()));
  engine.log().info("video reward = " + std::to_string(kVideoOfferCash));
}

// Without a wheel the angle is 0, which no sector holds, so settle pays nothing.
float SpinningWheel::wheelAngle() const {
  return wheel ? normalizedWheelAngle(wheel->transform().localEulerAngles().z) : 0.0f;
}

void SpinningWheel::turnWheel(float degrees) {
  if (!wheel) return;
  Vec3 euler = wheel->transform().localEulerAngles();
  // Kept within one turn, so the angle never grows past what a float holds exactly.
  euler.z = normalizedWheelAngle(euler.z + degrees);
  wheel->transform().setLocalEulerAngles(euler);
}

// Must write the format that secondsSince parses: both use the engine's culture, and a stamp that
// no longer parses counts as never stamped.
std::string SpinningWheel::now() const { return formatGeneral(engine().clock().now(), engine().culture()); }

void SpinningWheel::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("spinWheelPanel", spinWheelPanel);
  in.field("rewardLabel", rewardLabel);
  in.field("freeGiftPanel", freeGiftPanel);
  in.field("videoButton", videoButton);
  in.field("freeGiftButton", freeGiftButton);
  in.field("spinButton", spinButton);
  in.field("claimRewardButton", claimRewardButton);
  in.field("wheel", wheel);
  in.field("reward", reward);
  in.field("timer", timer);
  in.field("spinAmount", spinAmount);
  in.field("spin", spin);
  in.field("stopSpin", stopSpin);
  in.field("giveinaam", giveinaam);
  in.value("wheelAngle", [this] { return InspectValue{static_cast<double>(wheelAngle())}; });
  in.value("prizeShown", [this] { return InspectValue{prizeShown()}; });
  const std::pair<const char*, void (SpinningWheel::*)()> handlers[] = {
      {"TimeCheck", &SpinningWheel::TimeCheck},           {"ClaimReward", &SpinningWheel::ClaimReward},
      {"FreeGiftButton", &SpinningWheel::FreeGiftButton}, {"ViewStaticAD", &SpinningWheel::ViewStaticAD},
      {"SpinButton", &SpinningWheel::SpinButton},         {"ViewVideoAd", &SpinningWheel::ViewVideoAd},
  };
  for (const auto& [name, method] : handlers) in.handler(name, [this, method = method] { (this->*method)(); });
  in.handlerWithArgs("ShowAD", {Inspector::Arg::Text},
                     [this](const std::vector<std::string>& args) { ShowAD(args[0]); });
}

}  // namespace ot
