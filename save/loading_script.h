#pragma once
#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace ot {

// The loading scene's router: turns the route number left in `leveltoload` into a scene
// name and hands the load to the loading-screen service behind "LoadScreen".
class LoadingScript : public Component {
 public:
  std::string_view className() const override { return "LoadingScript"; }
  void inspect(Inspector& in) override;
  void start() override;

  // The scene a route number opens; empty for a number without a scene.
  static std::string_view sceneForRoute(int route);

  std::string sceneName;

 private:
  Task route();
};

}  // namespace ot
