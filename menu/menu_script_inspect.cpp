/*
 * Publishes the menu controller's state and button handlers to an Inspector under text names, so
 * that a member can be read or a handler run by its name. The base class registers first, then the
 * fields, then three groups of handlers for panels, garage and choice of race. Members of a common
 * type and handlers without parameters go through local tables of name and pointer, which a loop
 * walks. Handlers that need a day, an item or an environment get one name per number, while the
 * level handler takes its number as text and parses it. Registering runs no menu handler.
 */
#include <charconv>

#include "menu/menu_script.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/inspector.h"
#include "platform/engine/scroll_rect.h"
#include "platform/engine/slider.h"
#include "platform/engine/text.h"

namespace ot {

namespace {

// A whole number typed in a script; anything else names no level.
int argumentNumber(const std::vector<std::string>& args) {
  int value = 0;
  // front() on an empty vector is undefined, so a call without arguments has to answer 0 before
  // it.
  if (args.empty()) return 0;
  const std::string& text = args.front();
  // from_chars stops at the first character that is not part of the number, so the error code
  // alone is not enough: "12" ends at the end of the text and gives 12, while "12a" parses 12,
  // stops at the a and gives 0. Empty text, a leading space or plus sign, and a number too large
  // for int report an error and also give 0. Only the form is checked, not the range: "-3" comes
  // back as -3.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

}  // namespace

// The handlers registered from here capture this, so they may run only while this object is alive.
// The lengths of envLocks, LevelLocks and cars are read during this call, so those lists must be
// filled beforehand for their elements to get names.
void MenuScript::inspect(Inspector& in) {
  Component::inspect(in);
  registerFields(in);
  registerPanelHandlers(in);
  registerGarageHandlers(in);
  registerSelectionHandlers(in);
}

void MenuScript::registerFields(Inspector& in) {
  // Each entry holds the address of a member, not its current value. The table itself ends with
  // this function, but the addresses point into this object and stay good as long as it does.
  const std::pair<const char*, GameObject* const*> objects[] = {
      {"mainPanel", &mainPanel},
      {"carsSelectionPanel", &carsSelectionPanel},
      {"gameModeSelection", &gameModeSelection},
      {"leaderboardPanel", &leaderboardPanel},
      {"envSelectionPanel", &envSelectionPanel},
      {"modeSelection", &modeSelection},
      {"challangesSelection", &challangesSelection},
      {"trafficModeSelection", &trafficModeSelection},
      {"settingsSprite", &settingsSprite},
      {"importProgressPanel", &importProgressPanel},
      {"quitgamePanel", &quitgamePanel},
      {"getFreeCashPanel", &getFreeCashPanel},
      {"firstTimeCashSprite", &firstTimeCashSprite},
      {"dailyBonusPanel", &dailyBonusPanel},
      {"maincamera", &maincamera},
      {"carSelectionCamera", &carSelectionCamera},
      {"unlockButton", &unlockButton},
      {"sceneManager", &sceneManager},
      {"buyCustomizeButton", &buyCustomizeButton},
      {"customizeSprite", &customizeSprite},
      {"upgradesSprite", &upgradesSprite},
      {"colorsSprite", &colorsSprite},
      {"spoilersSprite", &spoilersSprite},
      {"hoodsSprite", &hoodsSprite},
      {"neonsSprite", &neonsSprite},
      {"rimsSprite", &rimsSprite},
      {"engineUpgradeSprite", &engineUpgradeSprite},
      {"suspensionUpgradeSprite", &suspensionUpgradeSprite},
      {"brakesUpgradeSprite", &brakesUpgradeSprite},
  };
  // Dereferencing once gives the member itself, still a pointer that may be null, and not a copy
  // kept in the table.
  for (const auto& [name, object] : objects) in.field(name, *object);
  // A table has one element type, and the address of a Text* does not convert to the address of a
  // GameObject*, so labels, images and buttons each need their own. A new member goes into the
  // table of its type.
  const std::pair<const char*, Text* const*> labels[] = {
      {"bestScoreOneWay", &bestScoreOneWay},
      {"bestScoreTwoWay", &bestScoreTwoWay},
      {"bestScoreTimeTrail", &bestScoreTimeTrail},
      {"currencyLabel", &currencyLabel},
      {"errorMessage", &errorMessage},
      {"cannotApplyColor", &cannotApplyColor},
      {"progressRestored", &progressRestored},
      {"progressCodeMessage", &progressCodeMessage},
      {"importProgressQuestion", &importProgressQuestion},
      {"carNameLabel", &carNameLabel},
      {"carPriceLabel", &carPriceLabel},
      {"customizePriceLabel", &customizePriceLabel},
      {"LevelsDescText", &LevelsDescText},
  };
  for (const auto& [name, label] : labels) in.field(name, *label);
  const std::pair<const char*, Image* const*> images[] = {
      {"lockSprite", &lockSprite},
      {"speedFillBar", &speedFillBar},
      {"handlingFillBar", &handlingFillBar},
      {"brakesFillBar", &brakesFillBar},
  };
  for (const auto& [name, image] : images) in.field(name, *image);
  const std::pair<const char*, Button* const*> buttons[] = {
      {"LevelNextButton", &LevelNextButton},
      {"day1", &day1},
      {"day2", &day2},
      {"day3", &day3},
      {"day4", &day4},
      {"day5", &day5},
      {"day6", &day6},
  };
  for (const auto& [name, button] : buttons) in.field(name, *button);
  in.field("soundBar", soundBar);
  in.field("tiltSensitivityBar", tiltSensitivityBar);
  in.field("LevelSlider", LevelSlider);
  in.field("privacyLink", privacyLink);
  in.field("errortimer", errortimer);
  in.field("lastUnlocked", lastUnlocked);
  in.field("thisthis", thisthis);
  in.field("spoilerNumber", spoilerNumber);
  in.field("hoodNumber", hoodNumber);
  in.field("neonNumber", neonNumber);
  in.field("rimNumber", rimNumber);
  in.field("colorNumber", colorNumber);
  // The size is taken inside the lambda, so each evaluation counts the cars at that moment rather
  // than at registration.
  in.value("carsCount", [this] { return InspectValue{static_cast<int64_t>(cars.size())}; });
  // The names count from 0 like the array, so its forty entries run from LevelsDesc0 to
  // LevelsDesc39.
  for (size_t i = 0; i < LevelsDesc.size(); ++i) in.field("LevelsDesc" + std::to_string(i), LevelsDesc[i]);
  // The lists are read one element at a time: envLock4, levelLock12, car3.
  for (size_t i = 0; i < envLocks.size(); ++i) in.field("envLock" + std::to_string(i + 2), envLocks[i]);
  // The name carries the level number and not the index: LevelLocks[0] is levelLock2 and
  // LevelLocks[10] is levelLock12. Level 1 has no lock, hence the offset of 2.
  for (size_t i = 0; i < LevelLocks.size(); ++i) in.field("levelLock" + std::to_string(i + 2), LevelLocks[i]);
  // Cars are named by their index, without the offset the locks have: cars[3] is car3.
  for (size_t i = 0; i < cars.size(); ++i) in.field("car" + std::to_string(i), cars[i]);
  // The number is the position in the array and not a rate, so frameRateImages1 is the image for
  // 60.
  for (size_t i = 0; i < frameRateImages.size(); ++i)
    in.field("frameRateImages" + std::to_string(i), frameRateImages[i]);
  for (size_t i = 0; i < qualityImages.size(); ++i) in.field("qualityImages" + std::to_string(i), qualityImages[i]);
}

void MenuScript::registerPanelHandlers(Inspector& in) {
  // The entry type accepts only methods that take nothing and return nothing; DailyBonus needs a
  // day and is registered after the loop. PlayGameButton, SliderDelay, ShowBannerDelay and
  // showBannar have empty bodies, so their names can be run but change nothing.
  const std::pair<const char*, void (MenuScript::*)()> handlers[] = {
      {"GarageBacktoMainButton", &MenuScript::GarageBacktoMainButton},
      {"SettingsButton", &MenuScript::SettingsButton},
      {"SettingsBackButton", &MenuScript::SettingsBackButton},
      {"ValueChangedSlider", &MenuScript::ValueChangedSlider},
      {"RecentreTiltButton", &MenuScript::RecentreTiltButton},
      {"TiltSensitivitySlider", &MenuScript::TiltSensitivitySlider},
      {"FrameRate30Button", &MenuScript::FrameRate30Button},
      {"FrameRate60Button", &MenuScript::FrameRate60Button},
      {"FrameRateDisplayButton", &MenuScript::FrameRateDisplayButton},
      {"QualityLowButton", &MenuScript::QualityLowButton},
      {"QualityMediumButton", &MenuScript::QualityMediumButton},
      {"QualityHighButton", &MenuScript::QualityHighButton},
      {"QuitButton", &MenuScript::QuitButton},
      {"QuitGameYesButton", &MenuScript::QuitGameYesButton},
      {"QuitGameNoButton", &MenuScript::QuitGameNoButton},
      {"GetFreeCashButton", &MenuScript::GetFreeCashButton},
      {"CloseButtonGetFreeCash", &MenuScript::CloseButtonGetFreeCash},
      {"PrivacyPolicyLink", &MenuScript::PrivacyPolicyLink},
      {"ExportProgressButton", &MenuScript::ExportProgressButton},
      {"ImportProgressButton", &MenuScript::ImportProgressButton},
      {"ImportProgressYesButton", &MenuScript::ImportProgressYesButton},
      {"ImportProgressNoButton", &MenuScript::ImportProgressNoButton},
      {"PlayGameButton", &MenuScript::PlayGameButton},
      {"SliderDelay", &MenuScript::SliderDelay},
      {"ShowBannerDelay", &MenuScript::ShowBannerDelay},
      {"showBannar", &MenuScript::showBannar},
      {"dayCheck", &MenuScript::dayCheck},
      {"CloseDaily", &MenuScript::CloseDaily},
      {"ClaimCashButton", &MenuScript::ClaimCashButton},
  };
  // The init-capture copies the method pointer into the lambda. A reference to the table entry
  // would dangle, because the table is gone by the time a handler runs.
  for (const auto& [name, method] : handlers) in.handler(name, [this, method = method] { (this->*method)(); });
  // The day is captured by value, so each handler keeps its own number after the loop has moved
  // on: DailyBonus3 calls DailyBonus(3). The range 1 to kDayCount is the one DailyBonus accepts.
  for (int day = 1; day <= kDayCount; ++day)
    in.handler("DailyBonus" + std::to_string(day), [this, day] { DailyBonus(day); });
}

void MenuScript::registerGarageHandlers(Inspector& in) {
  // Name and method are paired by hand. Renaming a method does not change the text it is published
  // under, so both have to be edited together, and odd spellings such as SelectSpoliers must be
  // used as they stand.
  const std::pair<const char*, void (MenuScript::*)()> handlers[] = {
      {"NextCarButton", &MenuScript::NextCarButton},
      {"PreviousCarButton", &MenuScript::PreviousCarButton},
      {"UnlockCarButton", &MenuScript::UnlockCarButton},
      {"SelectCarButton", &MenuScript::SelectCarButton},
      {"checkCarAchi", &MenuScript::checkCarAchi},
      {"UpgradeCarButton", &MenuScript::UpgradeCarButton},
      {"SelectEngineUpgrade", &MenuScript::SelectEngineUpgrade},
      {"SelectSuspensionUpgrade", &MenuScript::SelectSuspensionUpgrade},
      {"SelectBrakesUpgrade", &MenuScript::SelectBrakesUpgrade},
      {"EngineUpgradeButton", &MenuScript::EngineUpgradeButton},
      {"SuspensionUpgradeButton", &MenuScript::SuspensionUpgradeButton},
      {"BrakesUpgradeButton", &MenuScript::BrakesUpgradeButton},
      {"CustomizeCarButton", &MenuScript::CustomizeCarButton},
      {"SelectColors", &MenuScript::SelectColors},
      {"SelectRims", &MenuScript::SelectRims},
      {"SelectSpoliers", &MenuScript::SelectSpoliers},
      {"SelectHoods", &MenuScript::SelectHoods},
      {"SelectNeons", &MenuScript::SelectNeons},
      {"CustomizeBuyButton", &MenuScript::CustomizeBuyButton},
      {"GarageButton", &MenuScript::GarageButton},
      {"CarGarageVisuals", &MenuScript::CarGarageVisuals},
  };
  for (const auto& [name, method] : handlers) in.handler(name, [this, method = method] { (this->*method)(); });
  // One handler is made for each pair of category and item, with items counted from 1 up to and
  // including kItemsPerCategory. The lambda copies the category's id instead of holding a
  // reference to the loop's entry, so it does not depend on that entry later.
  for (const auto& category : customisationCategories())
    for (int item = 1; item <= kItemsPerCategory; ++item)
      in.handler(itemHandlerName(category, item), [this, id = category.id, item] { selectItem(id, item); });
}

void MenuScript::registerSelectionHandlers(Inspector& in) {
  // SelectEnv, HandleUserEarnedRewardEnv and SelectLevel take a number, so they do not fit this
  // table and are registered separately below.
  const std::pair<const char*, void (MenuScript::*)()> handlers[] = {
      {"SelectFreeMode", &MenuScript::SelectFreeMode},
      {"SelectLevelsMode", &MenuScript::SelectLevelsMode},
      {"GameModeSelectionBackButton", &MenuScript::GameModeSelectionBackButton},
      {"backToMainButtonEnv", &MenuScript::backToMainButtonEnv},
      {"BackToMainEnvSelection", &MenuScript::BackToMainEnvSelection},
      {"BackFromFreeMode", &MenuScript::BackFromFreeMode},
      {"LevelsModeBackButton", &MenuScript::LevelsModeBackButton},
      {"LevelNext", &MenuScript::LevelNext},
      {"BackFromLevelMode", &MenuScript::BackFromLevelMode},
      {"SelectOneWay", &MenuScript::SelectOneWay},
      {"SelectTwoWay", &MenuScript::SelectTwoWay},
      {"SelectTimeTrail", &MenuScript::SelectTimeTrail},
      {"SelectOneWayTrafficLevels", &MenuScript::SelectOneWayTrafficLevels},
      {"SelectTwoWayTrafficLevels", &MenuScript::SelectTwoWayTrafficLevels},
      {"DailyRunButton", &MenuScript::DailyRunButton},
      {"LeaderboardButton", &MenuScript::LeaderboardButton},
      {"LeaderboardBackButton", &MenuScript::LeaderboardBackButton},
      {"LevelsDelay", &MenuScript::LevelsDelay},
      {"RemoveLocks", &MenuScript::RemoveLocks},
      {"CheckLocks", &MenuScript::CheckLocks},
  };
  for (const auto& [name, method] : handlers) in.handler(name, [this, method = method] { (this->*method)(); });
  for (int environment = 1; environment <= kEnvironmentCount; ++environment)
    in.handler("SelectEnv" + std::to_string(environment), [this, environment] { SelectEnv(environment); });
  // This loop starts at 2 where the one above starts at 1, matching envLocks, whose first element
  // belongs to environment 2. No reward handler is registered for environment 1.
  for (int environment = 2; environment <= kEnvironmentCount; ++environment)
    in.handler("HandleUserEarnedRewardEnv" + std::to_string(environment),
               [this, environment] { HandleUserEarnedRewardEnv(environment); });
  // One name serves every level, with the number passed at the call: the argument "12" runs
  // SelectLevel(12). Text that is not a whole number arrives as 0.
  in.handlerWithArgs("SelectLevel", {Inspector::Arg::Int},
                     [this](const std::vector<std::string>& args) { SelectLevel(argumentNumber(args)); });
}

}  // namespace ot
