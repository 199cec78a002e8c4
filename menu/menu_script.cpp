#include "menu/menu_script.h"
#include "menu/set_shown.h"

#include "platform/engine/engine.h"
#include "platform/engine/material.h"
#include "platform/engine/slider.h"
#include "platform/engine/text.h"
#include "platform/store/save_store.h"
#include "save/cash.h"
#include "save/cross_scene_state.h"
#include "save/save_keys.h"

namespace ot {

namespace {

void setText(Text* label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

void MenuScript::awake() {
  if (Yellow) Yellow->color = {0.5f, 0.42f, 0.0f, 1.0f};
  engine().application().vSyncCount = 0;
  engine().application().targetFrameRate = 60;
}

void MenuScript::start() {
  auto& menu = crossScene().menu;
  engine().time().setTimeScale(1);
  if (menu.check) {
    engine().log().info("CHECK CHECK");
    setShown(mainPanel, false);
    setShown(challangesSelection, true);
    invoke("LevelsDelay", 0.25, [this] { LevelsDelay(); });
    menu.check = false;
  }
  int stored = prefs().hasKey(keys::kLastSelectedCar) ? prefs().getInt(keys::kLastSelectedCar) : 0;
  // A stored index names a position in every car list, so one outside them means car 0.
  menu.selectedCar = carCatalogue.find(stored) ? stored : 0;
  menu.carcounter = menu.selectedCar;
  restoreSound();
  initialiseSaveData();
  engine().application().setQualityLevel(0);
  invoke("CarGarageVisuals", 0.1, [this] { CarGarageVisuals(); });
}

void MenuScript::restoreSound() {
  float volume = 1.0f;
  if (prefs().getInt(keys::kFirstTime) == 1) {
    volume = prefs().getFloat(keys::kSound);
  } else {
    setShown(firstTimeCashSprite, true);
    prefs().setFloat(keys::kSound, 1.0f);
  }
  engine().audio().masterVolume = volume;
  if (soundBar) soundBar->setValueWithoutNotify(volume);
}

void MenuScript::initialiseSaveData() {
  if (prefs().getInt(keys::kUpgrades) != 1) {
    prefs().setInt(keys::kUpgrades, 1);
    for (int car = 0; car < carCatalogue.count(); ++car)
      for (const auto& category : upgradeCategories()) prefs().setInt(keys::carKey(car, category.levelSuffix), 1);
  }
  prefs().setInt(keys::carOwned(0), 1);
}

void MenuScript::update() {
  dayCheck();
  RemoveLocks();
  CheckLocks();
  setText(bestScoreOneWay, std::to_string(prefs().getInt(keys::kBestScoreOneWay)));
  setText(bestScoreTwoWay, std::to_string(prefs().getInt(keys::kBestScoreTwoWay)));
  setText(bestScoreTimeTrail, std::to_string(prefs().getInt(keys::kBestScoreTimeAttack)));
  runMessageTimers();
  setText(currencyLabel, "$ " + std::to_string(prefs().getInt(keys::kCurrency)));
  showCarDisplay();
}

// Both messages share one countdown: it only runs while a message is up and restarts
// shorter after each hide, so the first message of a visit stays longest.
void MenuScript::runMessageTimers() {
  countDown(errorMessage, kErrorMessageTime);
  countDown(cannotApplyColor, kColorMessageTime);
}

void MenuScript::countDown(Text* message, float resetTo) {
  if (!message || !message->enabled()) return;
  if (errortimer >= 0) errortimer -= static_cast<float>(engine().time().deltaTime());
  if (errortimer <= 0) {
    errortimer = resetTo;
    message->setEnabled(false);
  }
}

void MenuScript::showErrorMessage() {
  if (errorMessage) errorMessage->setEnabled(true);
}

void MenuScript::showColorMessage(std::string_view text) {
  if (!cannotApplyColor) return;
  cannotApplyColor->text = std::string(text);
  cannotApplyColor->setEnabled(true);
}

SaveStore& MenuScript::prefs() const { return engine().prefs(); }

int MenuScript::addCash(int amount) const {
  return creditCash(prefs(), amount);
}

void MenuScript::GarageBacktoMainButton() {
  setShown(mainPanel, true);
  setShown(carsSelectionPanel, false);
  setShown(maincamera, true);
  setShown(carSelectionCamera, false);
}

void MenuScript::SettingsButton() { setShown(settingsSprite, true); }
void MenuScript::SettingsBackButton() { setShown(settingsSprite, false); }

void MenuScript::ValueChangedSlider() {
  if (!soundBar) return;
  prefs().setFloat(keys::kSound, soundBar->value());
  engine().audio().masterVolume = soundBar->value();
}

void MenuScript::QuitButton() { setShown(quitgamePanel, true); }
void MenuScript::QuitGameYesButton() { engine().application().quit(); }
void MenuScript::QuitGameNoButton() { setShown(quitgamePanel, false); }
void MenuScript::GetFreeCashButton() { setShown(getFreeCashPanel, true); }
void MenuScript::CloseButtonGetFreeCash() { setShown(getFreeCashPanel, false); }

void MenuScript::PrivacyPolicyLink() {
  if (!engine().application().openUrl(privacyLink))
    engine().log().error("Privacy policy address refused: not a web address");
}

}  // namespace ot
