/*
 * Holds the fixed table of race scene looks and answers two questions from it: which look belongs
 * to a scene name, and what title a menu number carries. A menu number is first turned into a
 * route, the route into a scene name, and that name is searched for in the table. Three menu
 * numbers bypass this chain because their titles differ from the one their scene carries.
 */
#include "scenes/content/environments.h"

#include <array>

#include "platform/definitions/scene_names.h"
#include "save/environment_routes.h"
#include "save/loading_script.h"

namespace ot {

// Built on the first call and const afterwards, so pointers to its rows and views of its titles
// stay valid for later callers. Each row is filled by position in the order of Environment's
// fields: seven of the colours follow the two fog distances, and swapping two of them would still
// compile.
const std::vector<Environment>& environments() {
  // clang-format off
  static const std::vector<Environment> table{
      {scenes::kHighwaySunny, "SUNNY HIGHWAY", {0.45f, 0.68f, 0.95f, 1}, {0.75f, 0.85f, 0.95f, 1}, 120, 520,
       {0.32f, 0.56f, 0.25f, 1}, {0.24f, 0.25f, 0.27f, 1}, {0.95f, 0.95f, 0.92f, 1}, {0.85f, 0.2f, 0.2f, 1},
       {0.42f, 0.3f, 0.18f, 1}, {0.2f, 0.5f, 0.18f, 1}, {0.35f, 0.48f, 0.62f, 1}, SceneryKind::Hills, false},
      {scenes::kCity, "DOWNTOWN", {0.55f, 0.62f, 0.72f, 1}, {0.6f, 0.64f, 0.7f, 1}, 90, 420,
       {0.45f, 0.45f, 0.47f, 1}, {0.2f, 0.2f, 0.22f, 1}, {1, 0.85f, 0.2f, 1}, {0.7f, 0.7f, 0.7f, 1},
       {0.52f, 0.55f, 0.6f, 1}, {0.95f, 0.88f, 0.55f, 1}, {0.4f, 0.44f, 0.5f, 1}, SceneryKind::Buildings, false},
      {scenes::kForest, "PINE FOREST", {0.5f, 0.66f, 0.7f, 1}, {0.55f, 0.65f, 0.6f, 1}, 60, 320,
       {0.18f, 0.34f, 0.16f, 1}, {0.22f, 0.23f, 0.22f, 1}, {0.92f, 0.92f, 0.88f, 1}, {0.35f, 0.3f, 0.22f, 1},
       {0.3f, 0.2f, 0.12f, 1}, {0.1f, 0.32f, 0.14f, 1}, {0.22f, 0.36f, 0.3f, 1}, SceneryKind::Forest, false},
      {scenes::kDesert, "DESERT RUN", {0.95f, 0.7f, 0.42f, 1}, {0.95f, 0.8f, 0.6f, 1}, 140, 600,
       {0.86f, 0.7f, 0.45f, 1}, {0.3f, 0.27f, 0.25f, 1}, {1, 0.95f, 0.8f, 1}, {0.75f, 0.55f, 0.35f, 1},
       {0.62f, 0.4f, 0.25f, 1}, {0.3f, 0.55f, 0.25f, 1}, {0.7f, 0.45f, 0.3f, 1}, SceneryKind::Desert, false},
      {scenes::kSnow, "SNOW PASS", {0.78f, 0.85f, 0.92f, 1}, {0.9f, 0.93f, 0.97f, 1}, 50, 300,
       {0.93f, 0.95f, 0.98f, 1}, {0.3f, 0.32f, 0.35f, 1}, {0.95f, 0.7f, 0.2f, 1}, {0.2f, 0.3f, 0.6f, 1},
       {0.25f, 0.2f, 0.16f, 1}, {0.97f, 0.98f, 1, 1}, {0.7f, 0.75f, 0.85f, 1}, SceneryKind::Snow, false},
      {scenes::kLevels, "CHALLENGE VALLEY", {0.5f, 0.72f, 0.92f, 1}, {0.78f, 0.86f, 0.92f, 1}, 110, 480,
       {0.4f, 0.58f, 0.28f, 1}, {0.26f, 0.26f, 0.3f, 1}, {1, 1, 1, 1}, {1, 0.78f, 0.1f, 1},
       {0.5f, 0.42f, 0.35f, 1}, {0.25f, 0.55f, 0.22f, 1}, {0.42f, 0.5f, 0.6f, 1}, SceneryKind::Hills, true},
      {scenes::kNightHighway, "NIGHT HIGHWAY", {0.03f, 0.04f, 0.1f, 1}, {0.05f, 0.06f, 0.12f, 1}, 40, 260,
       {0.06f, 0.08f, 0.07f, 1}, {0.12f, 0.12f, 0.14f, 1}, {0.95f, 0.9f, 0.6f, 1}, {0.25f, 0.25f, 0.3f, 1},
       {0.3f, 0.3f, 0.34f, 1}, {1, 0.82f, 0.45f, 1}, {0.08f, 0.1f, 0.18f, 1}, SceneryKind::StreetLights, false},
      {scenes::kRainyCoast, "RAINY COAST", {0.42f, 0.46f, 0.52f, 1}, {0.5f, 0.54f, 0.58f, 1}, 30, 220,
       {0.36f, 0.42f, 0.36f, 1}, {0.16f, 0.17f, 0.19f, 1}, {0.85f, 0.85f, 0.85f, 1}, {0.9f, 0.9f, 0.9f, 1},
       {0.45f, 0.45f, 0.43f, 1}, {0.16f, 0.32f, 0.42f, 1}, {0.3f, 0.34f, 0.38f, 1}, SceneryKind::Coast, false},
  };
  // clang-format on
  return table;
}

// Compares the text of the names, not their addresses, and returns a pointer into the static
// table, which the caller must not delete.
const Environment* environmentFor(std::string_view sceneName) {
  for (const Environment& e : environments())
    if (e.sceneName == sceneName) return &e;
  return nullptr;
}

std::string_view environmentName(int environment) {
  // Three roads lead to the levels' valley, each under a name of its own.
  constexpr int kFirstValleyRoad = 6;
  constexpr std::array<std::string_view, 3> kValleyRoads{"OPEN ROAD", "SUNSET RUN", "CANYON"};
  // The range follows the array's size: 6, 7 and 8 match, and 7 gives index 1, SUNSET RUN. This
  // test has to come before the table lookup, which knows just one title per scene.
  if (environment >= kFirstValleyRoad && environment < kFirstValleyRoad + static_cast<int>(kValleyRoads.size()))
    return kValleyRoads[static_cast<size_t>(environment - kFirstValleyRoad)];
  // A number whose scene has no row ends here as a null pointer and becomes an empty view.
  const Environment* scene = environmentFor(LoadingScript::sceneForRoute(environmentRoute(environment)));
  return scene ? scene->title : std::string_view{};
}

}  // namespace ot
