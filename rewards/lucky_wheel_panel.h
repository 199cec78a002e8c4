#pragma once
#include "platform/engine/component.h"

namespace ot {

class SpinningWheel;

// The scene's side of the lucky wheel. Each time the wheel panel opens it starts a spin
// with a step drawn from the engine's seeded random source (and, for the first spin of the
// scene, its full-speed time; later spins keep the wheel's own 2 s), so the stop angle
// varies from spin to spin and a seed repeats it. Once a spin has come to rest
// the free gift is used up until the wheel's time check offers it again.
class LuckyWheelPanel : public Component {
 public:
  std::string_view className() const override { return "LuckyWheelPanel"; }
  void inspect(Inspector& in) override;
  void lateUpdate() override;

  SpinningWheel* spinningWheel = nullptr;
  float minSpinAmount = 12;  // degrees per frame
  float maxSpinAmount = 20;
  float minTimer = 1.5f;  // the first spin's seconds at full speed
  float maxTimer = 2.5f;
  int spinsStarted = 0;

  // The free-gift offer of the fold-out: shows the panel with the free-gift button.
  void OpenFreeGiftButton();
  void CloseFreeGiftButton();
  // The claim button: closes a wheel that came to rest without paying.
  void CloseWheelButton();

 private:
  void startSpin();
  bool turning() const;

  bool panelWasShown_ = false;
  bool wasTurning_ = false;
};

}  // namespace ot
