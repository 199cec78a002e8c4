/*
 * Connects the menu scene's buttons to the parts that do the work, or straight to a panel move
 * where a button only changes screens. awake and start set up the menu from the save store and the
 * cross-scene state. After that update rereads locks, scores, cash and the car on show each frame,
 * so a handler that changes one of these in the save need not redraw it. The parts share
 * carcounter and selectedCar in crossScene().menu, which start sets before it schedules the first
 * CarGarageVisuals.
 */
#include "menu/menu_script.h"
#include "save/cash.h"

#include "daily/due_run.h"
#include "daily/leaderboard_screen.h"
#include "menu/main_menu_car_script.h"
#include "menu/panel_moves.h"
#include "menu/set_shown.h"
#include "platform/engine/engine.h"
#include "platform/engine/material.h"
#include "platform/engine/slider.h"
#include "platform/engine/text.h"
#include "platform/store/save_store.h"
#include "save/cross_scene_state.h"

namespace ot {

namespace {

// Labels are scene references and may be unset; a null one is skipped.
void setText(Text* label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

void MenuScript::awake() {
  if (Yellow) Yellow->color = {0.5f, 0.42f, 0.0f, 1.0f};
  engine().application().vSyncCount = 0;
  engine().application().targetFrameRate = 60;
  // Back in the garage: the next race is whatever is chosen here, not the daily run again.
  crossScene().daily.active = false;
}

void MenuScript::start() {
  auto& menu = crossScene().menu;
  engine().time().setTimeScale(1);
  // A one-shot request left in the cross-scene state: it is cleared once served, so the next start
  // of the menu does not repeat the move.
  if (menu.check) {
    engine().log().info("CHECK CHECK");
    movePanels(*this, PanelMove::BackFromCompletedLevel);
    invoke("LevelsDelay", 0.25, [this] { LevelsDelay(); });
    menu.check = false;
  }
  int stored = prefs().hasKey(keys::kLastSelectedCar) ? prefs().getInt(keys::kLastSelectedCar) : 0;
  // A stored index names a position in every car list, so one outside them means car 0.
  menu.selectedCar = carCatalogue.find(stored) ? stored : 0;
  // The garage begins on the selected car. The two part again as the player steps through the
  // cars, which moves carcounter alone until a car is chosen.
  menu.carcounter = menu.selectedCar;
  restoreSound();
  controls_.showSaved();
  quality_.showSaved();
  sendDueDailyRun(engine());
  initialiseSaveData();
  engine().application().setQualityLevel(0);
  // Delayed because a showroom car hides itself on its first frame: one activated right here could
  // be hidden again by its own start.
  invoke("CarGarageVisuals", 0.1, [this] { CarGarageVisuals(); });
  progressTransfer_.showRestoredNotice();
}

void MenuScript::restoreSound() {
  float volume = 1.0f;
  // claimFirstRunCash sets this key to 1. Until it is 1, each start of the menu shows the gift
  // panel and puts the volume back to full.
  if (prefs().getInt(keys::kFirstTime) == 1) {
    volume = prefs().getFloat(keys::kSound);
  } else {
    setShown(firstTimeCashSprite, true);
    prefs().setFloat(keys::kSound, 1.0f);
  }
  engine().audio().masterVolume = volume;
  // The value comes from the save, so the slider is moved without reporting a change.
  if (soundBar) soundBar->setValueWithoutNotify(volume);
}

void MenuScript::initialiseSaveData() {
  // The key marks that the upgrade levels have been laid down. Without it each start of the menu
  // would put bought upgrades back to level 1.
  if (prefs().getInt(keys::kUpgrades) != 1) {
    prefs().setInt(keys::kUpgrades, 1);
    for (int car = 0; car < carCatalogue.count(); ++car)
      for (const auto& category : upgradeCategories()) prefs().setInt(keys::carKey(car, category.levelSuffix), 1);
  }
  // Outside the block above, so car 0 is marked as owned at each start, also in a save whose
  // levels were set long ago.
  prefs().setInt(keys::carOwned(0), 1);
}

void MenuScript::update() {
  // Checked each frame, yet one passed day brings one offer: 86,399 seconds after the saved date
  // count as 0 days, 86,400 as 1, and the offer then rewrites the date, so the next frame counts
  // from there.
  dayCheck();
  RemoveLocks();
  CheckLocks();
  setText(bestScoreOneWay, std::to_string(prefs().getInt(keys::kBestScoreOneWay)));
  setText(bestScoreTwoWay, std::to_string(prefs().getInt(keys::kBestScoreTwoWay)));
  setText(bestScoreTimeTrail, std::to_string(prefs().getInt(keys::kBestScoreTimeAttack)));
  messages_.runTimers();
  setText(currencyLabel, cashText(prefs().getInt(keys::kCurrency)));
  garage_.showCarOnShow();
}

SaveStore& MenuScript::prefs() const { return engine().prefs(); }

MainMenuCarScript* MenuScript::showroomCar() const {
  // A negative carcounter turns into a huge size_t and fails the same check as one past the end.
  // Callers must expect null, for a missing car as well as for a car object without the script.
  size_t car = static_cast<size_t>(crossScene().menu.carcounter);
  if (car >= cars.size() || !cars[car]) return nullptr;
  return cars[car]->getComponent<MainMenuCarScript>();
}

void MenuScript::GarageBacktoMainButton() { movePanels(*this, PanelMove::GarageToMain); }
void MenuScript::SettingsButton() { movePanels(*this, PanelMove::OpenSettings); }
void MenuScript::SettingsBackButton() { movePanels(*this, PanelMove::CloseSettings); }

void MenuScript::ValueChangedSlider() {
  if (!soundBar) return;
  // Saved as well as applied: once kFirstTime is 1, restoreSound takes the volume from this key.
  prefs().setFloat(keys::kSound, soundBar->value());
  engine().audio().masterVolume = soundBar->value();
}

void MenuScript::RecentreTiltButton() { controls_.recentreTilt(); }
void MenuScript::TiltSensitivitySlider() { controls_.sensitivityChanged(); }
// These handlers pass the setting's value, not the button's position: it is saved as it is, and
// the button to brighten is found by comparing it with kFrameRateChoices.
void MenuScript::FrameRate30Button() { controls_.chooseFrameRate(frameRates::kBatterySaver); }
void MenuScript::FrameRate60Button() { controls_.chooseFrameRate(frameRates::kSmooth); }
void MenuScript::FrameRateDisplayButton() { controls_.chooseFrameRate(frameRates::kDisplayRefresh); }
void MenuScript::QualityLowButton() { quality_.choose(renderQuality::kLow); }
void MenuScript::QualityMediumButton() { quality_.choose(renderQuality::kMedium); }
void MenuScript::QualityHighButton() { quality_.choose(renderQuality::kHigh); }

void MenuScript::QuitButton() { movePanels(*this, PanelMove::OpenQuit); }
void MenuScript::QuitGameYesButton() { engine().application().quit(); }
void MenuScript::QuitGameNoButton() { movePanels(*this, PanelMove::CloseQuit); }
void MenuScript::GetFreeCashButton() { movePanels(*this, PanelMove::OpenFreeCash); }
void MenuScript::CloseButtonGetFreeCash() { movePanels(*this, PanelMove::CloseFreeCash); }

void MenuScript::PrivacyPolicyLink() {
  if (!engine().application().openUrl(privacyLink))
    engine().log().error("Privacy policy address refused: not a web address");
}

void MenuScript::ExportProgressButton() { progressTransfer_.exportToClipboard(); }
void MenuScript::ImportProgressButton() { progressTransfer_.importFromClipboard(); }
void MenuScript::ImportProgressYesButton() { progressTransfer_.confirmImport(); }
void MenuScript::ImportProgressNoButton() { progressTransfer_.cancelImport(); }

// Only the sign matters: step moves by one car, whatever the size of its argument.
void MenuScript::NextCarButton() { garage_.step(+1); }
void MenuScript::PreviousCarButton() { garage_.step(-1); }
bool MenuScript::carViewOnTop(Vec2 touch) const { return garage_.carViewOnTop(touch); }
void MenuScript::UnlockCarButton() { purchases_.buyCarOnShow(); }
void MenuScript::SelectCarButton() { garage_.chooseCarOnShow(); }
void MenuScript::checkCarAchi() { purchases_.countCarBought(); }

void MenuScript::UpgradeCarButton() { upgrades_.togglePanel(); }
void MenuScript::SelectEngineUpgrade() { upgrades_.toggleSubPanel(UpgradeCategory::Engine); }
void MenuScript::SelectSuspensionUpgrade() { upgrades_.toggleSubPanel(UpgradeCategory::Suspension); }
void MenuScript::SelectBrakesUpgrade() { upgrades_.toggleSubPanel(UpgradeCategory::Brakes); }
void MenuScript::EngineUpgradeButton() { upgrades_.buyNextLevel(UpgradeCategory::Engine); }
void MenuScript::SuspensionUpgradeButton() { upgrades_.buyNextLevel(UpgradeCategory::Suspension); }
void MenuScript::BrakesUpgradeButton() { upgrades_.buyNextLevel(UpgradeCategory::Brakes); }

void MenuScript::CustomizeCarButton() { customisation_.togglePanel(); }
void MenuScript::SelectColors() { selectCategory(ItemCategory::Paint); }
void MenuScript::SelectRims() { selectCategory(ItemCategory::Rim); }
// The category table refers to this handler by the string "SelectSpoliers", so the spelling here
// and there must stay the same.
void MenuScript::SelectSpoliers() { selectCategory(ItemCategory::Spoiler); }
void MenuScript::SelectHoods() { selectCategory(ItemCategory::Hood); }
void MenuScript::SelectNeons() { selectCategory(ItemCategory::Neon); }
void MenuScript::selectCategory(ItemCategory category) { customisation_.selectCategory(category); }
void MenuScript::selectItem(ItemCategory category, int item) { customisation_.selectItem(category, item); }
void MenuScript::CustomizeBuyButton() { customisation_.buyPendingItem(); }
void MenuScript::GarageButton() { garage_.openGarage(); }

// The order counts: openGarage activates the car on show, then showSavedLook dresses it. Besides
// the delayed call in start, each step to another car comes through here.
void MenuScript::CarGarageVisuals() {
  garage_.openGarage();
  customisation_.showSavedLook();
}

void MenuScript::SelectFreeMode() { movePanels(*this, PanelMove::ModeChoiceToEnvironments); }
void MenuScript::SelectLevelsMode() { movePanels(*this, PanelMove::ModeChoiceToLevels); }
void MenuScript::GameModeSelectionBackButton() { movePanels(*this, PanelMove::ModeChoiceToMain); }
void MenuScript::backToMainButtonEnv() { movePanels(*this, PanelMove::EnvironmentsToModeChoice); }
void MenuScript::BackToMainEnvSelection() { movePanels(*this, PanelMove::EnvironmentsToMain); }
void MenuScript::BackFromFreeMode() { movePanels(*this, PanelMove::TrafficModesToEnvironments); }
void MenuScript::LevelsModeBackButton() { movePanels(*this, PanelMove::LevelsToModeChoice); }
void MenuScript::LevelNext() { movePanels(*this, PanelMove::LevelsToLevelTrafficModes); }

void MenuScript::BackFromLevelMode() {
  movePanels(*this, PanelMove::LevelTrafficModesToLevels);
  // The level list is back on screen, so it is scrolled as it is after a completed level, here
  // without the delay.
  LevelsDelay();
}

void MenuScript::SelectEnv(int environment) { raceChoice_.selectEnvironment(environment); }
void MenuScript::HandleUserEarnedRewardEnv(int environment) { raceChoice_.unlockEnvironment(environment); }
// Free rides and levels share the OneWay and TwoWay values; which RaceChoice method is called
// tells the two kinds of race apart.
void MenuScript::SelectOneWay() { raceChoice_.chooseFreeRideMode(RaceChoice::OneWay); }
void MenuScript::SelectTwoWay() { raceChoice_.chooseFreeRideMode(RaceChoice::TwoWay); }
void MenuScript::SelectTimeTrail() { raceChoice_.chooseFreeRideMode(RaceChoice::TimeTrial); }
void MenuScript::SelectOneWayTrafficLevels() { raceChoice_.chooseLevelsMode(RaceChoice::OneWay); }
void MenuScript::SelectTwoWayTrafficLevels() { raceChoice_.chooseLevelsMode(RaceChoice::TwoWay); }
void MenuScript::DailyRunButton() { raceChoice_.startDailyRun(); }
void MenuScript::LeaderboardButton() {
  // Without a reader the button does nothing, and the player stays on the mode choice.
  if (!engine().application().leaderboardReader()) return;
  movePanels(*this, PanelMove::ModeChoiceToLeaderboard);
  if (leaderboardScreen) leaderboardScreen->open();
}
void MenuScript::LeaderboardBackButton() { movePanels(*this, PanelMove::LeaderboardToModeChoice); }
void MenuScript::SelectLevel(int level) { raceChoice_.selectLevel(level); }
void MenuScript::LevelsDelay() { raceChoice_.scrollLevelList(); }
void MenuScript::RemoveLocks() { raceChoice_.removeEnvironmentLocks(); }
void MenuScript::CheckLocks() { raceChoice_.checkLevelLocks(); }

void MenuScript::dayCheck() { gifts_.checkDay(); }
void MenuScript::DailyBonus(int day) { gifts_.claimDay(day); }
// Closing claims nothing and leaves the saved bonus day alone. The play date was already renewed
// when the offer came up, so the next offer is a full day from then.
void MenuScript::CloseDaily() { movePanels(*this, PanelMove::CloseDailyBonus); }
// The part closes the panel itself, even when the gift was paid before.
void MenuScript::ClaimCashButton() { gifts_.claimFirstRunCash(); }

}  // namespace ot
