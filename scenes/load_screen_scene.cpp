#include <string>

#include "ads/native_ad_loading.h"
#include "platform/engine/raw_image.h"
#include "race/load_screen_progress.h"
#include "save/scene_names.h"
#include "scenes/content/environments.h"
#include "scenes/scene_builders.h"
#include "scenes/ui/ui_kit.h"

namespace ot {

namespace {

std::string placeTitle(const std::string& sceneName) {
  if (const Environment* environment = environmentFor(sceneName)) return std::string(environment->title);
  return sceneName == scenes::kMenu ? "GARAGE" : sceneName;
}

void addNativeAdPanel(GameObject* canvas) {
  GameObject* holder = canvas->createChild("NativeAd");
  auto* native = holder->addComponent<NativeAdLoading>();
  GameObject* panel = ui::makePanel(holder, "AdNativePanel", {340, 120, 600, 260}, ui::kCard);
  auto raw = [panel](const std::string& name, UiRect rect) {
    RawImage* image = panel->createChild(name)->addComponent<RawImage>();
    image->position = {rect.x, rect.y};
    image->size = {rect.w, rect.h};
    return image;
  };
  native->adNativePanel = panel;
  native->adIcon = raw("AdIcon", {20, 20, 120, 120});
  native->adChoices = raw("AdChoices", {560, 8, 32, 32});
  native->adHeadline = ui::makeLabel(panel, "AdHeadline", {160, 20, 400, 50}, "", ui::kBodySize);
  native->adAdvertiser = ui::makeLabel(panel, "AdAdvertiser", {160, 80, 400, 40}, "", ui::kSmallSize, ui::kMutedText);
  native->adCallToAction = ui::makeLabel(panel, "AdCallToAction", {160, 180, 280, 56}, "", ui::kBodySize, ui::kAccent);
}

}  // namespace

void buildLoadScreenScene(Scene& scene) {
  scene.render.sky = {0.04f, 0.05f, 0.08f, 1};
  GameObject* canvas = ui::makeCanvas(scene, "LoadScreenCanvas", 0);
  ui::makeImage(canvas, "Backdrop", {0, 0, 1280, 720}, ui::kBackdrop);
  ui::makeLabel(canvas, "Game", {0, 40, 1280, 60}, "OVERTAKE", ui::kTitleSize, ui::kAccent)->bold = true;
  auto* progress = canvas->addComponent<LoadScreenProgress>();
  progress->placeLabel = ui::makeLabel(canvas, "Place", {0, 440, 1280, 60}, "", ui::kTitleSize);
  progress->bar = ui::makeBar(canvas, "Progress", {290, 520, 700, 24});
  progress->bar->fillAmount = 0;
  progress->placeTitle = placeTitle;
  ui::makeLabel(canvas, "Hint", {0, 570, 1280, 40}, "Pass traffic close for near-miss cash", ui::kSmallSize,
                ui::kMutedText);
  addNativeAdPanel(canvas);
}

}  // namespace ot
