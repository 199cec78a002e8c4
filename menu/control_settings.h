#pragma once
#include "menu/menu_part.h"
#include "platform/definitions/frame_rates.h"

namespace ot {

// The settings dialog's tilt calibration and frame-rate choice, kept in the save.
class ControlSettings : MenuPart {
 public:
  // The frame-rate buttons, in the order of MenuScript::frameRateImages.
  static constexpr int kFrameRateChoices[] = {frameRates::kBatterySaver, frameRates::kSmooth,
                                              frameRates::kDisplayRefresh};

  explicit ControlSettings(MenuScript& menu) : MenuPart(menu) {}

  // Shows the saved sensitivity on its slider and the saved frame rate as selected.
  void showSaved();
  void recentreTilt();
  void sensitivityChanged();
  void chooseFrameRate(int choice);

 private:
  void showFrameRate(int choice);
};

}  // namespace ot
