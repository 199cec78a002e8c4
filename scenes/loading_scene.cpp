/*
 * Builds a plain waiting screen, a backdrop and one caption, beside an object whose LoadingScript
 * does the work; the widgets are not wired to that script.
 */
#include "save/loading_script.h"
#include "scenes/scene_builders.h"
#include "scenes/ui/ui_kit.h"

namespace ot {

void buildLoadingScene(Scene& scene) {
  scene.render.sky = {0.04f, 0.05f, 0.08f, 1};
  scene.createObject("LoadingScript")->addComponent<LoadingScript>();
  GameObject* canvas = ui::makeCanvas(scene, "Canvas", 0);
  ui::anchor(ui::makeImage(canvas, "Backdrop", {0, 0, 1280, 720}, ui::kBackdrop), ui::kCover);
  ui::makeLabel(canvas, "Loading", {0, 330, 1280, 60}, "LOADING...", ui::kTitleSize, ui::kMutedText);
}

}  // namespace ot
