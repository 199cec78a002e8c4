#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene.h"

namespace ot {

class Engine;

using SceneBuilder = std::function<void(Scene&)>;

struct BuildEntry {
  std::string name;
  SceneBuilder build;
};

// The build list and the loaded scenes. A load asked for during a frame replaces the
// active scene at the end of that frame; objects kept across loads live in their own scene.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void setBuildList(std::vector<BuildEntry> entries);
  size_t buildCount() const { return buildList_.size(); }
  int buildIndexOf(std::string_view name) const;  // -1 when not in the list
  std::string nameAt(int buildIndex) const;       // empty when out of range

  bool loadScene(int buildIndex);
  bool loadScene(std::string_view name);
  bool hasPendingLoad() const { return pending_.has_value(); }

  Scene* activeScene() const { return active_.get(); }
  Scene& persistentScene() { return *persistent_; }
  // Active scene first, then the objects kept across loads.
  std::vector<Scene*> loadedScenes() const;
  bool isLoaded(std::string_view name) const;

  // Called by the engine at the end of the frame.
  void applyPendingLoad();
  // Destroys every loaded scene (engine shutdown).
  void unloadAll();

 private:
  Engine& engine_;
  std::vector<BuildEntry> buildList_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::optional<int> pending_;
};

}  // namespace ot
