#pragma once
#include <string>

#include "platform/engine/component.h"

namespace ot {

class Engine;

// Loads a scene behind a loading scene: shows the loading scene at once, prepares the
// target over the next frames, and switches to it when asked to activate (once prepared).
class LoadingScreenService : public Component {
 public:
  static constexpr double kPrepareSeconds = 0.8;

  std::string_view className() const override { return "LoadingScreenService"; }
  void inspect(Inspector& in) override;
  void update() override;

  // The one service of the engine, created on first use and kept across loads.
  static LoadingScreenService& of(Engine& engine);

  // Returns false (and logs) when the target is not a scene of the build list.
  bool loadLevel(const std::string& sceneName, bool manualActivation, const std::string& loadScreenName);
  void activate();

  const std::string& target() const { return target_; }
  float progress() const { return progress_; }
  bool busy() const { return !target_.empty(); }

 private:
  std::string target_;
  float progress_ = 0;
  bool activationAsked_ = false;
};

}  // namespace ot
