#pragma once
#include "platform/engine/component.h"

namespace ot {

// The car behind the main menu: drives forward along its own axis, wheels turning.
class MainScreenCar : public Component {
 public:
  static constexpr float kWheelTurn = 2;  // degrees per frame
  static constexpr float kSpeed = 10;     // units per second

  std::string_view className() const override { return "MainScreenCar"; }
  void inspect(Inspector& in) override;
  void update() override;

  GameObject* FL = nullptr;
  GameObject* FR = nullptr;
  GameObject* RL = nullptr;
  GameObject* RR = nullptr;
};

}  // namespace ot
