/*
 * Starts spins of a SpinningWheel and notices their end by polling: lateUpdate compares the
 * panel's visibility and the turning state with the last frame's. A panel that has just appeared
 * starts a spin, and a turn that has just ended locks the free-gift button. The wheel itself does
 * the turning, settling and paying; the button handlers only show or hide its panels.
 */
#include "rewards/lucky_wheel_panel.h"

#include "menu/set_shown.h"
#include "platform/engine/button.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "rewards/spinning_wheel.h"

namespace ot {

void LuckyWheelPanel::lateUpdate() {
  if (!spinningWheel) return;
  bool shown = spinningWheel->spinWheelPanel && spinningWheel->spinWheelPanel->activeInHierarchy();
  if (shown && !panelWasShown_) startSpin();
  panelWasShown_ = shown;
  bool nowTurning = turning();
  if (wasTurning_ && !nowTurning && spinningWheel->freeGiftButton) spinningWheel->freeGiftButton->interactable = false;
  wasTurning_ = nowTurning;
}

// Needs a non-null spinningWheel, which lateUpdate checks first. The wheel sets stopSpin as it
// clears spin, so the change of phase does not read as an end.
bool LuckyWheelPanel::turning() const { return spinningWheel->spin || spinningWheel->stopSpin; }

void LuckyWheelPanel::startSpin() {
  // A panel opened while a spin still runs (closed and opened again) carries on with it.
  if (turning()) return;
  Random& random = engine().random();
  spinningWheel->spinAmount = random.range(minSpinAmount, maxSpinAmount);
  // Later spins draw only the step and use the time that runSlowing left in timer.
  if (spinsStarted == 0) spinningWheel->timer = random.range(minTimer, maxTimer);
  spinningWheel->spin = true;
  spinningWheel->startedSpinning();
  // The wheel is already turning and nothing is won yet.
  if (spinningWheel->spinButton) spinningWheel->spinButton->interactable = false;
  // The wheel's settle unlocks it again after the stop.
  if (spinningWheel->claimRewardButton) spinningWheel->claimRewardButton->interactable = false;
  ++spinsStarted;
}

void LuckyWheelPanel::OpenFreeGiftButton() {
  if (spinningWheel) setShown(spinningWheel->freeGiftPanel, true);
}

void LuckyWheelPanel::CloseFreeGiftButton() {
  if (spinningWheel) setShown(spinningWheel->freeGiftPanel, false);
}

void LuckyWheelPanel::CloseWheelButton() {
  if (spinningWheel) setShown(spinningWheel->spinWheelPanel, false);
}

void LuckyWheelPanel::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("spinningWheel", spinningWheel);
  in.field("minSpinAmount", minSpinAmount);
  in.field("maxSpinAmount", maxSpinAmount);
  in.field("minTimer", minTimer);
  in.field("maxTimer", maxTimer);
  in.field("spinsStarted", spinsStarted);
  const std::pair<const char*, void (LuckyWheelPanel::*)()> handlers[] = {
      {"OpenFreeGiftButton", &LuckyWheelPanel::OpenFreeGiftButton},
      {"CloseFreeGiftButton", &LuckyWheelPanel::CloseFreeGiftButton},
      {"CloseWheelButton", &LuckyWheelPanel::CloseWheelButton},
  };
  for (const auto& [name, method] : handlers) in.handler(name, [this, method = method] { (this->*method)(); });
}

}  // namespace ot
