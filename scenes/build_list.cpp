#include "scenes/build_list.h"

#include <string>

#include "save/scene_names.h"
#include "scenes/scene_builders.h"

namespace ot {

std::vector<BuildEntry> gameBuildList() {
  auto entry = [](std::string_view name, SceneBuilder build) { return BuildEntry{std::string(name), std::move(build)}; };
  return {
      entry(scenes::kBoot, buildBootScene),
      entry(scenes::kMenu, buildMenuScene),
  };
}

}  // namespace ot
