#include "platform/loading/loading_screen_service.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"

namespace ot {

namespace {
constexpr const char* kObjectName = "LoadingScreenService";
}

void LoadingScreenService::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("target", target_);
  in.field("progress", progress_);
  in.value("busy", [this] { return InspectValue{busy()}; });
  in.handler("activate", [this] { activate(); });
}

LoadingScreenService& LoadingScreenService::of(Engine& engine) {
  Scene& kept = engine.scenes().persistentScene();
  for (const auto& root : kept.roots())
    if (auto* service = root->getComponent<LoadingScreenService>(); service && !root->destroyed()) return *service;
  return *kept.createObject(kObjectName)->addComponent<LoadingScreenService>();
}

// The switch always waits for activate(), whatever the manual-activation flag says: the
// loading screen decides when it has shown what it had to show.
bool LoadingScreenService::loadLevel(const std::string& sceneName, bool, const std::string& loadScreenName) {
  SceneManager& scenes = engine().scenes();
  for (const std::string& name : {sceneName, loadScreenName}) {
    if (scenes.buildIndexOf(name) >= 0) continue;
    engine().log().error("LoadingScreenService: no scene named \"" + name + "\" in the build list");
    return false;
  }
  target_ = sceneName;
  progress_ = 0;
  activationAsked_ = false;
  scenes.loadScene(loadScreenName);
  return true;
}

void LoadingScreenService::activate() { activationAsked_ = true; }

// Preparing runs on unscaled time: a race left while paused still loads.
void LoadingScreenService::update() {
  if (!busy()) return;
  double step = engine().time().unscaledDeltaTime() / kPrepareSeconds;
  progress_ = std::min(1.0f, progress_ + static_cast<float>(step));
  if (progress_ < 1 || !activationAsked_) return;
  std::string next = target_;
  target_.clear();
  activationAsked_ = false;
  engine().scenes().loadScene(next);
}

}  // namespace ot
