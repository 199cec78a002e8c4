#include "scenes/level_hud.h"

#include <string>

#include "race/level_manager.h"
#include "race/scriptt.h"
#include "save/cross_scene_state.h"
#include "scenes/content/levels.h"
#include "scenes/ui/ui_kit.h"

namespace ot {

namespace {

Text* buildTargetLabel(GameObject& hud) {
  Text* label = ui::anchor(
      ui::makeLabel(&hud, "TargetLabel", {240, 128, 800, 44}, "TARGET", ui::kSmallSize, ui::kAccent), ui::kTop);
  label->bold = true;
  label->plate = ui::kBackdrop;
  return label;
}

// The level's number sits above the banner as its child, so it goes when the banner goes.
Text* buildTargetBanner(GameObject& hud, const LevelManager& manager, int levelNumber) {
  Text* banner = ui::makeLabel(&hud, "TargetBanner", {90, 210, 1100, 120}, "TARGET", ui::kTitleSize, ui::kAccent);
  banner->bold = true;
  banner->plate = ui::kBackdrop;
  if (levelTarget(manager.ladder, levelNumber))
    ui::makeLabel(&banner->gameObject(), "LevelNumber", {0, -56, 1100, 50}, "LEVEL " + std::to_string(levelNumber),
                  ui::kBodySize, ui::kText)
        ->plate = ui::kBackdrop;
  return banner;
}

}  // namespace

void buildLevelHud(Scene& scene, GameObject& hudCanvas, GameObject& mainMenuButton, GameObject& restartButton) {
  // A root of its own: the level is judged for as long as the scene lives, also once the
  // race HUD has been put away for the end-of-race canvas.
  GameObject* levels = scene.createObject("LevelManager");
  auto* manager = levels->addComponent<LevelManager>();
  manager->ladder = raceLadder();
  manager->targetLabel = buildTargetLabel(hudCanvas);
  manager->targetLabel2 = buildTargetBanner(hudCanvas, *manager, crossScene().levels.levelNumber);
  auto* scriptt = levels->addComponent<Scriptt>();
  scriptt->NextLevel = &mainMenuButton;
  scriptt->Restart = &restartButton;
}

}  // namespace ot
