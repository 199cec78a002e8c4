#pragma once
#include <functional>
#include <string>

#include "platform/engine/component.h"

namespace ot {

class Image;
class Text;

// The loading screen's bar and caption: how far the loading-screen service has prepared its
// target, and the name of the place being loaded.
class LoadScreenProgress : public Component {
 public:
  std::string_view className() const override { return "LoadScreenProgress"; }
  void inspect(Inspector& in) override;
  void update() override;

  Image* bar = nullptr;
  Text* placeLabel = nullptr;
  std::function<std::string(const std::string& sceneName)> placeTitle;
};

}  // namespace ot
