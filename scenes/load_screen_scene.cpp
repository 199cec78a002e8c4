/*
 * Builds the screen shown while another scene loads: a backdrop, the game's name, the destination,
 * a progress bar, a hint and a native ad panel. LoadScreenProgress holds the label and the bar,
 * and turns a scene name into a title through the function it is given.
 */
#include <string>

#include "ads/native_ad_loading.h"
#include "platform/definitions/scene_names.h"
#include "race/load_screen_progress.h"
#include "scenes/content/environments.h"
#include "scenes/native_ad_widgets.h"
#include "scenes/scene_builders.h"
#include "scenes/ui/ui_kit.h"

namespace ot {

namespace {

// An environment's own title wins, then the menu becomes GARAGE. A scene known to neither shows
// its raw name, so a new one still gets some text.
std::string placeTitle(const std::string& sceneName) {
  if (const Environment* environment = environmentFor(sceneName)) return std::string(environment->title);
  return sceneName == scenes::kMenu ? "GARAGE" : sceneName;
}

void addNativeAdPanel(GameObject* canvas) {
  GameObject* holder = canvas->createChild("NativeAd");
  buildNativeAdWidgets(*holder->addComponent<NativeAdLoading>(), holder, {340, 140, 600, 240});
}

}  // namespace

void buildLoadScreenScene(Scene& scene) {
  scene.render.sky = {0.04f, 0.05f, 0.08f, 1};
  GameObject* canvas = ui::makeCanvas(scene, "LoadScreenCanvas", 0);
  ui::anchor(ui::makeImage(canvas, "Backdrop", {0, 0, 1280, 720}, ui::kBackdrop), ui::kCover);
  ui::makeLabel(canvas, "Game", {0, 40, 1280, 60}, "OVERTAKE", ui::kTitleSize, ui::kAccent)->bold = true;
  auto* progress = canvas->addComponent<LoadScreenProgress>();
  progress->placeLabel = ui::makeLabel(canvas, "Place", {0, 440, 1280, 60}, "", ui::kTitleSize);
  progress->bar = ui::makeBar(canvas, "Progress", {290, 520, 700, 24});
  // Starts empty, before LoadScreenProgress has anything to report.
  progress->bar->fillAmount = 0;
  progress->placeTitle = placeTitle;
  ui::makeLabel(canvas, "Hint", {0, 570, 1280, 40}, "Pass traffic close for near-miss cash", ui::kSmallSize,
                ui::kMutedText);
  addNativeAdPanel(canvas);
}

}  // namespace ot
