/*
 * Builds the credits scene: a car on a pivot with an orbiting camera behind a canvas that carries
 * the rolling text and looping music. The lines of text become labels on one transparent panel, so
 * moving that panel moves them together. The Credits component gets the panel and the height to
 * end at, and does the moving once the scene runs.
 */
#include <array>

#include "platform/engine/audio_source.h"
#include "platform/engine/camera.h"
#include "race/camera_selection.h"
#include "race/credits.h"
#include "scenes/content/car_models.h"
#include "scenes/scene_builders.h"
#include "scenes/ui/ui_kit.h"

namespace ot {

namespace {

// A line's index sets its height in the roll, and index 0 alone gets the title size and accent
// colour, so the game's name has to stay first.
constexpr std::array<const char*, 10> kLines{
    "OVERTAKE",         "", "Design and code",    "The Overtake team",   "", "Cars, roads and traffic",
    "Built from boxes", "", "Thanks for playing", "Press back to return"};

// A car on a turntable with the orbiting camera around it.
void addShowcase(Scene& scene) {
  GameObject* pivot = scene.createObject("Pivot");
  buildCarModel(scene, pivot, 0);
  GameObject* camera = scene.createObject("OrbitCamera");
  camera->addComponent<Camera>()->fieldOfView = 40;
  camera->transform().localPosition = {0, 2.2f, -8};
  camera->addComponent<cameraSelection>()->pivotPoint = pivot;
}

}  // namespace

void buildCreditsScene(Scene& scene) {
  scene.render.sky = {0.08f, 0.09f, 0.14f, 1};
  scene.render.ground = {0.12f, 0.13f, 0.16f, 1};
  addShowcase(scene);
  GameObject* canvas = ui::makeCanvas(scene, "CreditsCanvas", 0);
  auto* credits = canvas->addComponent<Credits>();
  auto* music = canvas->addComponent<AudioSource>();
  music->clip = "music";
  music->loop = true;
  // Held to the bottom edge, so the roll starts just below the screen on any shape.
  GameObject* roll = ui::anchor(ui::makePanel(canvas, "Roll", {240, 720, 800, 700}, Color{0, 0, 0, 0}), ui::kBottom);
  for (size_t i = 0; i < kLines.size(); ++i)
    ui::makeLabel(roll, "Line" + std::to_string(i), {0, static_cast<float>(i) * 64, 800, 56}, kLines[i],
                  i == 0 ? ui::kTitleSize : ui::kBodySize, i == 0 ? ui::kAccent : ui::kText);
  credits->scrollContent = roll->getComponent<Widget>();
  credits->endY = -static_cast<float>(kLines.size()) * 64;
}

}  // namespace ot
