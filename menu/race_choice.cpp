/*
 * Turns the player's picks into the state the next scene starts from. For a free ride,
 * selectEnvironment stores the route and chooseFreeRideMode keeps it; for a level, selectLevel
 * stores the number and chooseLevelsMode sets the levels route. Both end in chooseTrafficMode,
 * which saves the mode and loads the loading scene. A locked environment offers a rewarded ad
 * instead, whose reward writes the unlock key that the lock badges read.
 */
#include "menu/race_choice.h"

#include "ads/ads_manager.h"
#include "ads/reward_hand_over.h"
#include "daily/daily_run.h"
#include "menu/menu_script.h"
#include "menu/panel_moves.h"
#include "platform/definitions/save_keys.h"
#include "platform/definitions/scene_names.h"
#include "platform/engine/button.h"
#include "platform/engine/engine.h"
#include "platform/engine/image.h"
#include "platform/engine/scroll_rect.h"
#include "platform/engine/text.h"
#include "platform/store/save_store.h"
#include "save/cross_scene_state.h"
#include "save/environment_routes.h"

namespace ot {

namespace {

constexpr int kLevelsRoute = 8;
// Level 1 needs no key, so badge 0 in the lock list belongs to level 2.
constexpr int kFirstLevelWithKey = 2;
// Levels from here on sit at the end of the list, so the list scrolls fully.
constexpr int kLastScrolledOffset = 35;

bool isEnvironment(int environment) { return environment >= 1 && environment <= RaceChoice::kEnvironmentCount; }

}  // namespace

void RaceChoice::selectEnvironment(int environment) {
  if (!isEnvironment(environment)) return;
  // Environment 1 is open without a key.
  bool open = environment == 1 || prefs().getInt(keys::envUnlocked(environment)) == 1;
  if (open) {
    crossScene().loading.leveltoload = environmentRoute(environment);
    movePanels(menu(), PanelMove::EnvironmentsToTrafficModes);
    return;
  }
  AdsManager* ads = AdsManager::registered(engine());
  std::shared_ptr<RewardedInterstitialAd> ad = ads ? ads->rewardedInterstitialAd() : nullptr;
  // Without an ad manager or a held ad, the tap on a locked environment does nothing.
  if (!ad) return;
  // The callback captures the engine and the number, not `this`, so it doesn't depend on this
  // object still being there.
  Engine& game = engine();
  ad->show(keptRewardOnMainThread(game, [&game, environment] { unlockEnvironmentIn(game, environment); }));
}

void RaceChoice::unlockEnvironmentIn(Engine& engine, int environment) {
  if (environment < 2 || !isEnvironment(environment)) return;
  SaveStore& prefs = engine.prefs();
  prefs.setInt(keys::envUnlocked(environment), 1);
  prefs.setInt(keys::kFirstEnvBought, 1);
  engine.log().info("Env" + std::to_string(environment) + " Unclocked");
}

void RaceChoice::chooseFreeRideMode(TrafficMode mode) { chooseTrafficMode(mode); }

void RaceChoice::chooseLevelsMode(TrafficMode mode) {
  // This overwrites a route left by an environment picked earlier.
  crossScene().loading.leveltoload = kLevelsRoute;
  chooseTrafficMode(mode);
}

void RaceChoice::chooseTrafficMode(TrafficMode mode) {
  // Clears the flag a daily run may have left, so this race isn't taken for one.
  crossScene().daily.active = false;
  prefs().setInt(keys::kSelectedModeIndex, mode);
  engine().scenes().loadScene(scenes::kLoadingIndex);
}

void RaceChoice::startDailyRun() { daily::startDailyRun(engine()); }

void RaceChoice::removeEnvironmentLocks() {
  const auto& badges = menu().envLocks;
  for (int environment = 2; environment <= kEnvironmentCount; ++environment) {
    // Badges start at environment 2: environment 2 has badge 0. They are only hidden here, never
    // shown again.
    size_t badge = static_cast<size_t>(environment - 2);
    if (badge < badges.size() && badges[badge] && prefs().getInt(keys::envUnlocked(environment)) == 1)
      badges[badge]->setActive(false);
  }
}

void RaceChoice::checkLevelLocks() {
  MenuScript& m = menu();
  for (int level = kFirstLevelWithKey; level <= MenuScript::kLevelCount; ++level) {
    bool open = prefs().getInt(keys::levelUnlocked(level)) == 1;
    size_t badge = static_cast<size_t>(level - kFirstLevelWithKey);
    if (badge < m.LevelLocks.size() && m.LevelLocks[badge]) m.LevelLocks[badge]->setEnabled(!open);
    // Only the first locked level sets the scroll position, and only while thisthis is true. The
    // loop continues afterwards so that later badges are updated too.
    if (open || !m.thisthis) continue;
    m.thisthis = false;
    int offset = level - kFirstLevelWithKey;
    // If level 10 is the first locked one, the offset is 8 and the position 8 / kLevelCount; from
    // level 37 on, offset 35, it is 1. The cast keeps the division from being cut to a whole
    // number.
    m.lastUnlocked = offset < kLastScrolledOffset ? static_cast<float>(offset) / MenuScript::kLevelCount : 1.0f;
  }
}

void RaceChoice::scrollLevelList() {
  ScrollRect* list = menu().LevelSlider;
  if (!list) return;
  list->horizontalNormalizedPosition = menu().lastUnlocked;
  list->verticalNormalizedPosition = menu().lastUnlocked;
}

void RaceChoice::selectLevel(int level) {
  MenuScript& m = menu();
  if (level < 1 || level > MenuScript::kLevelCount) return;
  if (m.LevelsDescText) m.LevelsDescText->text = m.LevelsDesc[static_cast<size_t>(level - 1)];
  // A locked level still shows its description, but levelNumber keeps the last open choice and the
  // Next button is disabled.
  bool open = level == 1 || prefs().getInt(keys::levelUnlocked(level)) == 1;
  if (open) crossScene().levels.levelNumber = level;
  if (m.LevelNextButton) m.LevelNextButton->interactable = open;
}

}  // namespace ot
