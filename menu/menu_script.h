#pragma once
#include <array>
#include <string>
#include <vector>

#include "menu/car_catalogue.h"
#include "menu/control_settings.h"
#include "menu/customisation_categories.h"
#include "menu/customisation_shop.h"
#include "menu/daily_gifts.h"
#include "menu/garage_messages.h"
#include "menu/garage_prices.h"
#include "menu/garage_stepping.h"
#include "menu/progress_transfer.h"
#include "menu/purchases.h"
#include "menu/quality_setting.h"
#include "menu/race_choice.h"
#include "menu/upgrade_shop.h"
#include "platform/engine/component.h"

namespace ot {

class Button;
class Image;
class LeaderboardScreen;
class MainMenuCarScript;
class ScrollRect;
class SaveStore;
class Slider;
class Text;
struct Material;

// The one controller of the menu scene: panels, garage, upgrades, customisation, the
// choice of race and the two cash gifts. Fields are scene references set by the scene
// builder; the handlers are bound to its buttons and hand the work to the parts below, one
// job each. The cross-scene fields (selectedCar, carcounter, SelectedColor, check and the
// five category flags) live in crossScene().menu.
class MenuScript : public Component {
 public:
  static constexpr int kEnvironmentCount = RaceChoice::kEnvironmentCount;
  static constexpr int kDayCount = DailyGifts::kDayCount;
  static constexpr int kLevelCount = 40;
  static constexpr float kFirstMessageTime = 2.0f;
  static constexpr float kErrorMessageTime = 1.2f;
  static constexpr float kColorMessageTime = 1.5f;

  std::string_view className() const override { return "MenuScript"; }
  void inspect(Inspector& in) override;
  void awake() override;
  void start() override;
  void update() override;

  // Panels.
  GameObject* mainPanel = nullptr;
  GameObject* carsSelectionPanel = nullptr;
  GameObject* gameModeSelection = nullptr;
  GameObject* leaderboardPanel = nullptr;
  LeaderboardScreen* leaderboardScreen = nullptr;
  GameObject* envSelectionPanel = nullptr;
  GameObject* modeSelection = nullptr;
  GameObject* challangesSelection = nullptr;
  GameObject* trafficModeSelection = nullptr;
  GameObject* settingsSprite = nullptr;
  GameObject* quitgamePanel = nullptr;
  GameObject* getFreeCashPanel = nullptr;
  GameObject* firstTimeCashSprite = nullptr;
  GameObject* dailyBonusPanel = nullptr;
  GameObject* maincamera = nullptr;
  GameObject* carSelectionCamera = nullptr;

  // Settings and the main panel's labels.
  Slider* soundBar = nullptr;
  Slider* tiltSensitivityBar = nullptr;
  std::array<Image*, 3> frameRateImages{};  // 30, 60, display refresh
  std::array<Image*, 3> qualityImages{};    // low, medium, high
  std::string privacyLink;
  Material* Yellow = nullptr;
  Text* bestScoreOneWay = nullptr;
  Text* bestScoreTwoWay = nullptr;
  Text* bestScoreTimeTrail = nullptr;
  Text* currencyLabel = nullptr;
  Text* errorMessage = nullptr;
  Text* cannotApplyColor = nullptr;
  // The garage's line after a damaged save was restored, and the progress code's dialog.
  Text* progressRestored = nullptr;
  Text* progressCodeMessage = nullptr;
  GameObject* importProgressPanel = nullptr;
  Text* importProgressQuestion = nullptr;
  float errortimer = kFirstMessageTime;
  std::array<std::string, kLevelCount> LevelsDesc;
  // What items and upgrades cost: scene content, handed over when the scene is built.
  GaragePrices prices;

  // Garage: the car on show.
  catalogue::CarCatalogue carCatalogue;
  std::vector<GameObject*> cars;
  Text* carNameLabel = nullptr;
  Text* carPriceLabel = nullptr;
  GameObject* unlockButton = nullptr;
  Image* lockSprite = nullptr;
  Image* speedFillBar = nullptr;
  Image* handlingFillBar = nullptr;
  Image* brakesFillBar = nullptr;
  GameObject* sceneManager = nullptr;

  // Garage: customisation and upgrade panels.
  GameObject* buyCustomizeButton = nullptr;
  Text* customizePriceLabel = nullptr;
  GameObject* customizeSprite = nullptr;
  GameObject* upgradesSprite = nullptr;
  GameObject* colorsSprite = nullptr;
  GameObject* spoilersSprite = nullptr;
  GameObject* hoodsSprite = nullptr;
  GameObject* neonsSprite = nullptr;
  GameObject* rimsSprite = nullptr;
  GameObject* engineUpgradeSprite = nullptr;
  GameObject* suspensionUpgradeSprite = nullptr;
  GameObject* brakesUpgradeSprite = nullptr;
  int spoilerNumber = 0;
  int hoodNumber = 0;
  int neonNumber = 0;
  int rimNumber = 0;
  int colorNumber = 0;

  // Choice of race.
  std::vector<GameObject*> envLocks;  // environments 2..10 at e - 2
  std::vector<Image*> LevelLocks;     // levels 2..40 at L - 2
  ScrollRect* LevelSlider = nullptr;
  Button* LevelNextButton = nullptr;
  Text* LevelsDescText = nullptr;
  float lastUnlocked = 0;
  bool thisthis = true;

  // Daily bonus.
  Button* day1 = nullptr;
  Button* day2 = nullptr;
  Button* day3 = nullptr;
  Button* day4 = nullptr;
  Button* day5 = nullptr;
  Button* day6 = nullptr;

  // Main panel, settings, quitting.
  void GarageBacktoMainButton();
  void SettingsButton();
  void SettingsBackButton();
  void ValueChangedSlider();
  void RecentreTiltButton();
  void TiltSensitivitySlider();
  void FrameRate30Button();
  void FrameRate60Button();
  void FrameRateDisplayButton();
  void QualityLowButton();
  void QualityMediumButton();
  void QualityHighButton();
  void QuitButton();
  void QuitGameYesButton();
  void QuitGameNoButton();
  void GetFreeCashButton();
  void CloseButtonGetFreeCash();
  void PrivacyPolicyLink();
  void ExportProgressButton();
  void ImportProgressButton();
  void ImportProgressYesButton();
  void ImportProgressNoButton();
  void PlayGameButton() {}
  void SliderDelay() {}
  void ShowBannerDelay() {}
  void showBannar() {}

  // Catalogue.
  void NextCarButton();
  void PreviousCarButton();
  // The garage's car view is the screen on top at this touch: no other panel or dialog
  // covers it.
  bool carViewOnTop(Vec2 touch) const;
  void UnlockCarButton();
  void SelectCarButton();
  void checkCarAchi();

  // Upgrades.
  void UpgradeCarButton();
  void SelectEngineUpgrade();
  void SelectSuspensionUpgrade();
  void SelectBrakesUpgrade();
  void EngineUpgradeButton();
  void SuspensionUpgradeButton();
  void BrakesUpgradeButton();

  // Customisation. The fifty item buttons (SelectSpoiler01 ...) are bound to selectItem.
  void CustomizeCarButton();
  void SelectColors();
  void SelectRims();
  void SelectSpoliers();
  void SelectHoods();
  void SelectNeons();
  void selectCategory(ItemCategory category);
  void selectItem(ItemCategory category, int item);
  void CustomizeBuyButton();
  void GarageButton();
  void CarGarageVisuals();

  // Choice of race. SelectEnv1 ... SelectEnv10 are bound to SelectEnv.
  void SelectFreeMode();
  void SelectLevelsMode();
  void GameModeSelectionBackButton();
  void backToMainButtonEnv();
  void BackToMainEnvSelection();
  void BackFromFreeMode();
  void LevelsModeBackButton();
  void LevelNext();
  void BackFromLevelMode();
  void SelectEnv(int environment);
  void HandleUserEarnedRewardEnv(int environment);
  void SelectOneWay();
  void SelectTwoWay();
  void SelectTimeTrail();
  void SelectOneWayTrafficLevels();
  void SelectTwoWayTrafficLevels();
  void DailyRunButton();
  void LeaderboardButton();
  void LeaderboardBackButton();
  void SelectLevel(int level);
  void LevelsDelay();
  void RemoveLocks();
  void CheckLocks();

  // Daily bonus and first-run cash. DailyBonus1 ... DailyBonus6 are bound to DailyBonus.
  void dayCheck();
  void DailyBonus(int day);
  void CloseDaily();
  void ClaimCashButton();

  // The showroom car of the car on show; null when the scene has none at that position.
  MainMenuCarScript* showroomCar() const;

 private:
  SaveStore& prefs() const;
  void initialiseSaveData();
  void restoreSound();
  void registerPanelHandlers(Inspector& in);
  void registerGarageHandlers(Inspector& in);
  void registerSelectionHandlers(Inspector& in);
  void registerFields(Inspector& in);

  GarageMessages messages_{*this};
  Purchases purchases_{*this, messages_};
  UpgradeShop upgrades_{*this, messages_, purchases_};
  CustomisationShop customisation_{*this, messages_, purchases_};
  GarageStepping garage_{*this, messages_, upgrades_};
  RaceChoice raceChoice_{*this};
  DailyGifts gifts_{*this};
  ControlSettings controls_{*this};
  QualitySetting quality_{*this};
  ProgressTransfer progressTransfer_{*this};
};

}  // namespace ot
