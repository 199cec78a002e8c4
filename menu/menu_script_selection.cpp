/*
 * Leads the player from the game mode choice through environments or levels to the loading scene.
 * Each choice leaves its result in state that outlives the menu scene: the route and level number
 * in crossScene(), the traffic mode in prefs(). The route must be set before chooseTrafficMode
 * runs, because that call loads the loading scene at once. Unlock flags in prefs() decide what is
 * open, and CheckLocks must run before LevelsDelay for the level list to scroll to the first
 * locked level.
 */
#include <array>

#include "ads/ads_manager.h"
#include "ads/reward_hand_over.h"
#include "menu/menu_script.h"
#include "menu/set_shown.h"
#include "platform/engine/button.h"
#include "platform/engine/engine.h"
#include "platform/engine/image.h"
#include "platform/engine/scroll_rect.h"
#include "platform/engine/text.h"
#include "platform/store/save_store.h"
#include "save/cross_scene_state.h"
#include "save/save_keys.h"
#include "save/scene_names.h"

namespace ot {

namespace {

// Route numbers of environments 1..10 for the loading scene.
constexpr std::array<int, MenuScript::kEnvironmentCount> kEnvironmentRoutes{2, 3, 4, 5, 6, 7, 8, 8, 10, 11};
constexpr int kLevelsRoute = 8;
// Level 1 is open without a saved flag, so flags and lock badges begin at level 2, and a badge's
// index is its level minus this.
constexpr int kFirstLevelWithKey = 2;
// Levels from here on sit at the end of the list, so the list scrolls fully.
constexpr int kLastScrolledOffset = 35;

// These numbers are written to the save as the selected mode, so changing one changes the meaning
// of saves already made.
enum TrafficMode { OneWay = 0, TwoWay = 1, TimeTrial = 2 };

// Guards the table index in SelectEnv as well as the save keys, so callers may pass any int.
bool isEnvironment(int environment) { return environment >= 1 && environment <= MenuScript::kEnvironmentCount; }

// Saves the environment's own flag and a shared one that is set by the first unlock of any
// environment. Numbers below 2 or above the last environment change nothing, and a repeated unlock
// writes the same values again.
void unlockEnvironment(Engine& game, int environment) {
  if (environment < 2 || !isEnvironment(environment)) return;
  game.prefs().setInt(keys::envUnlocked(environment), 1);
  game.prefs().setInt(keys::kFirstEnvBought, 1);
  game.log().info("Env" + std::to_string(environment) + " Unclocked");
}

}  // namespace

void MenuScript::SelectFreeMode() {
  setShown(gameModeSelection, false);
  setShown(envSelectionPanel, true);
}

void MenuScript::SelectLevelsMode() {
  setShown(challangesSelection, true);
  setShown(gameModeSelection, false);
}

void MenuScript::GameModeSelectionBackButton() {
  setShown(gameModeSelection, false);
  setShown(mainPanel, true);
}

void MenuScript::backToMainButtonEnv() {
  setShown(envSelectionPanel, false);
  setShown(gameModeSelection, true);
}

void MenuScript::BackToMainEnvSelection() {
  setShown(mainPanel, true);
  setShown(envSelectionPanel, false);
}

void MenuScript::BackFromFreeMode() {
  setShown(envSelectionPanel, true);
  setShown(modeSelection, false);
}

void MenuScript::LevelsModeBackButton() {
  setShown(challangesSelection, false);
  setShown(gameModeSelection, true);
}

void MenuScript::LevelNext() {
  setShown(challangesSelection, false);
  setShown(trafficModeSelection, true);
}

void MenuScript::BackFromLevelMode() {
  setShown(challangesSelection, true);
  setShown(trafficModeSelection, false);
  // The list is scrolled back to the stored position each time the level panel returns.
  LevelsDelay();
}

void MenuScript::SelectEnv(int environment) {
  if (!isEnvironment(environment)) return;
  bool open = environment == 1 || prefs().getInt(keys::envUnlocked(environment)) == 1;
  if (open) {
    // Numbers start at 1 and the table at 0, so environment 1 reads entry 0 and gets route 2. The
    // route waits here until a traffic mode is picked.
    crossScene().loading.leveltoload = kEnvironmentRoutes[static_cast<size_t>(environment - 1)];
    setShown(envSelectionPanel, false);
    setShown(modeSelection, true);
    return;
  }
  // A locked environment is offered for watching an ad. Without an ads manager or a loaded ad the
  // press does nothing.
  AdsManager* ads = AdsManager::registered(engine());
  std::shared_ptr<RewardedInterstitialAd> ad = ads ? ads->rewardedInterstitialAd() : nullptr;
  if (!ad) return;
  // The reward only sets the unlock flag. The panels stay as they are, and the environment opens
  // at the next SelectEnv.
  ad->show(rewardOnMainThread(*this, "Env" + std::to_string(environment),
                              [this, environment] { HandleUserEarnedRewardEnv(environment); }));
}

void MenuScript::HandleUserEarnedRewardEnv(int environment) { unlockEnvironment(engine(), environment); }

void MenuScript::SelectOneWay() { chooseTrafficMode(OneWay); }
void MenuScript::SelectTwoWay() { chooseTrafficMode(TwoWay); }
void MenuScript::SelectTimeTrail() { chooseTrafficMode(TimeTrial); }

void MenuScript::SelectOneWayTrafficLevels() {
  crossScene().loading.leveltoload = kLevelsRoute;
  chooseTrafficMode(OneWay);
}

void MenuScript::SelectTwoWayTrafficLevels() {
  crossScene().loading.leveltoload = kLevelsRoute;
  chooseTrafficMode(TwoWay);
}

void MenuScript::chooseTrafficMode(int mode) {
  prefs().setInt(keys::kSelectedModeIndex, mode);
  engine().scenes().loadScene(scenes::kLoadingIndex);
}

void MenuScript::RemoveLocks() {
  for (int environment = 2; environment <= kEnvironmentCount; ++environment) {
    size_t badge = static_cast<size_t>(environment - 2);
    // Badges are only ever hidden here, and a missing or unset one is skipped.
    if (badge < envLocks.size() && envLocks[badge] && prefs().getInt(keys::envUnlocked(environment)) == 1)
      envLocks[badge]->setActive(false);
  }
}

void MenuScript::CheckLocks() {
  for (int level = kFirstLevelWithKey; level <= kLevelCount; ++level) {
    bool open = prefs().getInt(keys::levelUnlocked(level)) == 1;
    size_t badge = static_cast<size_t>(level - kFirstLevelWithKey);
    if (badge < LevelLocks.size() && LevelLocks[badge]) LevelLocks[badge]->setEnabled(!open);
    // Past this point only the first locked level counts, and only on the first run that finds
    // one. If every level is open, lastUnlocked keeps its earlier value.
    if (open || !thisthis) continue;
    thisthis = false;
    int offset = level - kFirstLevelWithKey;
    // If level 12 is the first locked one, the offset is 10 and the position 10 / kLevelCount.
    // From level 37 on the offset reaches 35 and the position is 1. The cast prevents an integer
    // division, which would give 0.
    lastUnlocked = offset < kLastScrolledOffset ? static_cast<float>(offset) / kLevelCount : 1.0f;
  }
}

void MenuScript::LevelsDelay() {
  if (!LevelSlider) return;
  LevelSlider->horizontalNormalizedPosition = lastUnlocked;
  LevelSlider->verticalNormalizedPosition = lastUnlocked;
}

void MenuScript::SelectLevel(int level) {
  if (level < 1 || level > kLevelCount) return;
  // The description is shown for locked levels too, so the player can read what is ahead.
  if (LevelsDescText) LevelsDescText->text = LevelsDesc[static_cast<size_t>(level - 1)];
  bool open = level == 1 || prefs().getInt(keys::levelUnlocked(level)) == 1;
  // A locked level leaves the earlier levelNumber in place, and the disabled next button below
  // keeps the player from going on with that old number.
  if (open) crossScene().levels.levelNumber = level;
  if (LevelNextButton) LevelNextButton->interactable = open;
}

}  // namespace ot
