/*
 * Shows one full-screen ad at a time over a stopped game. awake builds the canvas and hides it,
 * and has to run before present, which fills its labels. present takes the ad into shown_ and sets
 * the time scale to 0; update then counts the seconds, pays a rewarded ad once and refreshes the
 * countdown. close clears shown_, releases the time and calls onClosed.
 */
#include "platform/ads/ad_overlay.h"

#include <cmath>

#include "platform/ads/overlay_widgets.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"

namespace ot {

namespace {
std::string countdownText(double secondsLeft) {
  // Rounds up, so 4.2 seconds left reads "5" and "0" appears only at the end. The tiny subtraction
  // keeps a rounding error just above 5 from reading "6".
  return std::to_string(static_cast<int>(std::ceil(std::max(0.0, secondsLeft) - 1e-9)));
}

std::string formatTitle(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded: return "Rewarded video";
    case AdFormat::RewardedInterstitial: return "Rewarded interstitial";
    case AdFormat::AppOpen: return "App open";
    default: return "Interstitial";
  }
}
}  // namespace

void AdOverlay::inspect(Inspector& in) {
  Component::inspect(in);
  in.value("showing", [this] { return InspectValue{showing()}; });
  in.value("format", [this] { return InspectValue{shown_ ? std::string(formatName(shown_->format)) : std::string()}; });
  in.value("countdown", [this] { return InspectValue{shown_ ? std::max(0.0, duration() - elapsed_) : 0.0}; });
  in.value("closeLive", [this] { return InspectValue{closeLive()}; });
  in.handler("Close", [this] { Close(); });
}

void AdOverlay::awake() {
  root_ = overlay::makeCanvas(gameObject(), "AdOverlayCanvas", overlay::kAdOrder);
  overlay::makeRect(*root_, "Shade", {0, 0, 1280, 720}, overlay::kShade, true)->anchors = Anchors::stretch();
  overlay::makeRect(*root_, "Sheet", {240, 110, 800, 500}, overlay::kSheet)->cornerRadius = 18;
  overlay::makeText(*root_, "Title", {240, 150, 800, 70}, "Advertisement", 48, overlay::kInk)->bold = true;
  formatLabel_ = overlay::makeText(*root_, "Format", {240, 230, 800, 40}, "", 28, overlay::kFaintInk);
  countdownLabel_ = overlay::makeText(*root_, "Countdown", {240, 300, 800, 150}, "", 120, overlay::kAction);
  closeButton_ =
      overlay::makeButton(*root_, "CloseButton", {1110, 30, 140, 70}, "CLOSE", "AdOverlay.Close", [this] { Close(); });
  overlay::anchor(closeButton_->gameObject(), Anchors::at(1, 0));
  root_->setActive(false);
}

bool AdOverlay::present(AdPresentation presentation) {
  if (shown_) return false;
  shown_ = std::move(presentation);
  elapsed_ = 0;
  earned_ = false;
  Time& time = engine().time();
  heldTimeScale_ = time.timeScale();
  time.setTimeScale(0);
  // Read after the overlay's own write of 0, so an unchanged count in close means nobody else has
  // set the scale since.
  holdWrites_ = time.timeScaleWrites();
  formatLabel_->text = formatTitle(shown_->format);
  root_->setActive(true);
  refresh();
  return true;
}

double AdOverlay::duration() const {
  if (!shown_) return 0;
  // Skip goes before the format: a skipped rewarded ad lasts 1 second, not 15.
  if (shown_->skip) return kSkipAfter;
  return isRewardedFormat(shown_->format) ? kRewardedCountdown : kPlainDuration;
}

bool AdOverlay::closeLive() const {
  if (!shown_) return false;
  // Plain ads can be closed at once, rewarded ones only after they have paid. A skipped one never
  // pays, so update closes it.
  return !isRewardedFormat(shown_->format) || earned_;
}

void AdOverlay::update() {
  if (!shown_) return;
  // The scaled delta would be 0 while the ad holds the time, and the countdown would never move.
  elapsed_ += engine().time().unscaledDeltaTime();
  bool timeUp = elapsed_ + 1e-9 >= duration();
  // Paying before refresh makes the close button live in the same frame.
  if (timeUp && isRewardedFormat(shown_->format) && !shown_->skip) earn();
  refresh();
  if (timeUp && (engine().headless() || shown_->skip)) close();
}

void AdOverlay::earn() {
  if (earned_) return;
  // Set before the callback, because update comes here again each frame until the ad is closed.
  earned_ = true;
  if (shown_->onEarned) shown_->onEarned();
}

void AdOverlay::refresh() {
  countdownLabel_->text = countdownText(duration() - elapsed_);
  closeButton_->interactable = closeLive();
}

bool AdOverlay::close() {
  if (!shown_) return false;
  // The callback is moved out before reset destroys the presentation. It runs last, when shown_ is
  // empty, so it can present another ad.
  std::function<void()> closed = std::move(shown_->onClosed);
  shown_.reset();
  root_->setActive(false);
  // A scene loaded under the ad sets the time scale it wants: writing back the one held
  // when the ad opened would stop its time.
  Time& time = engine().time();
  if (time.timeScaleWrites() == holdWrites_) time.setTimeScale(heldTimeScale_);
  if (closed) closed();
  return true;
}

void AdOverlay::Close() {
  if (closeLive()) close();
}

}  // namespace ot
