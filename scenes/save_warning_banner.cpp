#include "save/save_warning.h"
#include "scenes/scene_builders.h"
#include "scenes/ui/ui_kit.h"

namespace ot {

namespace {

// Above every other canvas of the menu and the race, so no screen hides it.
constexpr int kBannerSortOrder = 50;
constexpr UiRect kBannerRect{340, 8, 600, 44};

}  // namespace

void buildSaveWarningBanner(Scene& scene) {
  GameObject* canvas = ui::makeCanvas(scene, "SaveWarningCanvas", kBannerSortOrder);
  auto* warning = canvas->addComponent<SaveWarning>();
  GameObject* banner = ui::anchor(ui::makePanel(canvas, "SaveWarning", kBannerRect, ui::kDanger), ui::kTop);
  ui::makeLabel(banner, "Text", {0, 0, kBannerRect.w, kBannerRect.h}, std::string(SaveWarning::kText), ui::kSmallSize);
  banner->setActive(false);
  warning->message = banner;
}

}  // namespace ot
