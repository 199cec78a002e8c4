/*
 * Carries the tilt sensitivity and the frame-rate choice between the save store and the settings
 * dialog: showSaved fills the widgets when the menu starts, and the handlers write the save and,
 * for the frame rate, recolour the buttons.
 */
#include "menu/control_settings.h"

#include "menu/chosen_marks.h"
#include "menu/menu_script.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/slider.h"
#include "platform/racing/tilt_calibration.h"
#include "platform/store/save_store.h"

namespace ot {

void ControlSettings::showSaved() {
  // Set without notifying, so that showing the saved value does not pass for the player moving the
  // slider.
  if (Slider* bar = menu().tiltSensitivityBar)
    bar->setValueWithoutNotify(TiltCalibration::fromSave(prefs()).sensitivity);
  int saved = prefs().getInt(keys::kFrameRate);
  // Without a choice the window draws at the game's own 60.
  bool known = saved == frameRates::kBatterySaver || saved == frameRates::kDisplayRefresh;
  showFrameRate(known ? saved : frameRates::kSmooth);
}

void ControlSettings::recentreTilt() { TiltCalibration::recentre(prefs(), engine().input().tilt); }

void ControlSettings::sensitivityChanged() {
  if (Slider* bar = menu().tiltSensitivityBar) TiltCalibration::setSensitivity(prefs(), bar->value());
}

void ControlSettings::chooseFrameRate(int choice) {
  prefs().setInt(keys::kFrameRate, choice);
  showFrameRate(choice);
}

void ControlSettings::showFrameRate(int choice) { showChosen(menu().frameRateImages, kFrameRateChoices, choice); }

}  // namespace ot
