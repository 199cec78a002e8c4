/*
 * Scene changes run in two steps: loadScene checks a request and records its index, and
 * applyPendingLoad later destroys the old active scene and builds the new one. A second valid
 * request before that point overwrites the first, so the last one wins. The persistent scene is
 * separate and a load leaves it alone; unloadAll replaces it.
 */
#include "platform/engine/scene_manager.h"

#include "platform/engine/engine.h"

namespace ot {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>(engine, "DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() = default;

void SceneManager::setBuildList(std::vector<BuildEntry> entries) { buildList_ = std::move(entries); }

int SceneManager::buildIndexOf(std::string_view name) const {
  for (size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::string SceneManager::nameAt(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) return {};
  return buildList_[buildIndex].name;
}

bool SceneManager::loadScene(int buildIndex) {
  // An entry with an empty builder is refused too, because calling an empty std::function in
  // applyPendingLoad would throw.
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size()) || !buildList_[buildIndex].build) {
    engine_.log().error("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
    return false;
  }
  pending_ = buildIndex;
  return true;
}

bool SceneManager::loadScene(std::string_view name) {
  int index = buildIndexOf(name);
  if (index < 0) {
    engine_.log().error("Scene '" + std::string(name) + "' is not in the build list");
    return false;
  }
  return loadScene(index);
}

std::vector<Scene*> SceneManager::loadedScenes() const {
  std::vector<Scene*> scenes;
  if (active_) scenes.push_back(active_.get());
  scenes.push_back(persistent_.get());
  return scenes;
}

bool SceneManager::isLoaded(std::string_view name) const { return active_ && active_->name() == name; }

void SceneManager::applyPendingLoad() {
  if (!pending_) return;
  int index = *pending_;
  // Cleared before the build, so a loadScene call made by the builder stays pending for the next
  // apply.
  pending_.reset();
  active_.reset();
  active_ = std::make_unique<Scene>(engine_, buildList_[index].name, index);
  engine_.time().markLevelLoaded();
  engine_.beginBuild();
  buildList_[index].build(*active_);
  engine_.endBuild();
}

void SceneManager::unloadAll() {
  active_.reset();
  // A fresh scene takes the old one's place because persistentScene() dereferences the pointer
  // unchecked.
  persistent_ = std::make_unique<Scene>(engine_, "DontDestroyOnLoad", -1);
}

}  // namespace ot
