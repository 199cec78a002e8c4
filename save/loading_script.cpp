#include "save/loading_script.h"

#include <array>

#include "platform/definitions/scene_names.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/loading/loading_screen_service.h"
#include "save/cross_scene_state.h"

namespace ot {

namespace {

struct Route {
  int number;
  std::string_view scene;
};

// Routes 10 and 11 belong to environments 9 and 10, which got scenes of their own.
constexpr std::array<Route, 10> kRoutes{{
    {1, scenes::kMenu},
    {2, scenes::kHighwaySunny},
    {3, scenes::kCity},
    {4, scenes::kDesert},
    {5, scenes::kForest},
    {6, scenes::kSnow},
    {7, scenes::kLevels},
    {8, scenes::kLevels},
    {10, scenes::kNightHighway},
    {11, scenes::kRainyCoast},
}};

}  // namespace

void LoadingScript::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("sceneName", sceneName);
}

std::string_view LoadingScript::sceneForRoute(int route) {
  for (const Route& r : kRoutes)
    if (r.number == route) return r.scene;
  return {};
}

void LoadingScript::start() { startTask(route()); }

Task LoadingScript::route() {
  engine().time().setTimeScale(1);
  co_await nextFrame();
  int route = crossScene().loading.leveltoload;
  engine().log().info("loading LEVEL " + std::to_string(route));
  sceneName = std::string(sceneForRoute(route));
  if (sceneName.empty()) {
    // An empty target would leave the loading screen up for ever: go back to the menu.
    engine().log().error("no scene for route " + std::to_string(route) + ", back to the menu");
    sceneName = std::string(scenes::kMenu);
  }
  LoadingScreenService::of(engine()).loadLevel(sceneName, false, std::string(scenes::kLoadScreen));
}

}  // namespace ot
