#pragma once
#include <functional>

#include "platform/engine/component.h"

namespace ot {

// The top banner: a strip across the top of the screen while a loaded banner is alive.
class BannerStrip : public Component {
 public:
  std::string_view className() const override { return "BannerStrip"; }
  void inspect(Inspector& in) override;
  void awake() override;
  void update() override;

  std::function<bool()> bannerLoaded;
  bool showing = false;

 private:
  GameObject* root_ = nullptr;
};

}  // namespace ot
