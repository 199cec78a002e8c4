#pragma once
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "save/cross_scene_state.h"

namespace ot {

// The garage camera: glides to a close-up point while a customisation category is open,
// and snaps back to where it started otherwise.
class SelectionCameraScript : public Component {
 public:
  static constexpr int kSmallCar = 0;
  static constexpr int kTruck = 4;
  static constexpr float kGlideRate = 2;  // of the remaining way per second

  std::string_view className() const override { return "SelectionCameraScript"; }
  void inspect(Inspector& in) override;
  void start() override;
  void fixedUpdate() override;

  GameObject* spoilerPosition = nullptr;
  GameObject* SmallPos = nullptr;
  GameObject* TruckSpoiler = nullptr;
  GameObject* neonPosition = nullptr;
  GameObject* rimPosition = nullptr;
  Vec3 InitialPosition;

  // The point for the open category and the car on show; null: the starting point.
  GameObject* closeUpPoint(const CrossSceneState::Menu& flags) const;
};

}  // namespace ot
