#pragma once
#include "platform/engine/component.h"

namespace ot {

// A backdrop that stays a fixed distance ahead of the main camera along the road.
class FarMountains : public Component {
 public:
  static constexpr float kAhead = 230;

  std::string_view className() const override { return "FarMountains"; }
  void inspect(Inspector& in) override;
  void update() override;

  GameObject* cameraMain = nullptr;
};

}  // namespace ot
