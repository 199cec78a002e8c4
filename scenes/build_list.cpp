/*
 * Produces the ordered scene list, wrapping each builder so that the engine's game services are
 * provided before the layout runs. Race scenes share one builder and differ by the environment
 * found under their name.
 */
#include "scenes/build_list.h"

#include <string>

#include "platform/definitions/scene_names.h"
#include "scenes/content/environments.h"
#include "scenes/game_services.h"
#include "scenes/race_scene.h"
#include "scenes/scene_builders.h"

namespace ot {

namespace {

// Whichever scene an engine builds first wires it for the game.
BuildEntry entry(std::string_view name, SceneBuilder build) {
  // The builder is moved into the lambda because it runs later, when the scene is built, long
  // after this parameter is gone.
  return {std::string(name), [build = std::move(build)](Scene& scene) {
            provideGameServices(scene.engine());
            build(scene);
          }};
}

BuildEntry raceEntry(std::string_view name) {
  // Looked up once, while the list is made. The name must have an environment, since the pointer
  // is dereferenced when the scene is built.
  const Environment* environment = environmentFor(name);
  return entry(name, [environment](Scene& scene) { buildRaceScene(scene, *environment); });
}

}  // namespace

// Indices 0, 1, 7 and 9 are fixed; the others only need to be somewhere in the list.
std::vector<BuildEntry> gameBuildList() {
  // These indices are not LoadingScript's route numbers: route 4 is kDesert, which has index 5
  // here.
  return {
      entry(scenes::kBoot, buildBootScene),              // 0
      entry(scenes::kMenu, buildMenuScene),              // 1
      raceEntry(scenes::kHighwaySunny),                  // 2
      raceEntry(scenes::kCity),                          // 3
      raceEntry(scenes::kForest),                        // 4
      raceEntry(scenes::kDesert),                        // 5
      raceEntry(scenes::kSnow),                          // 6
      entry(scenes::kLoading, buildLoadingScene),        // 7
      entry(scenes::kLoadScreen, buildLoadScreenScene),  // 8
      raceEntry(scenes::kLevels),                        // 9
      raceEntry(scenes::kNightHighway),                  // 10
      raceEntry(scenes::kRainyCoast),                    // 11
      entry(scenes::kCredits, buildCreditsScene),        // 12
  };
}

}  // namespace ot
