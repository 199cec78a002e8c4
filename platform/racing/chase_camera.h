#pragma once
#include "platform/engine/component.h"
#include "platform/engine/handle.h"

namespace ot {

class ChaseCameraMount;

// The kit's own race camera. It follows the player's car and, 4 s after it starts, hands
// over to the camera on the object tagged "NewCamera" if there is one.
class ChaseCamera : public Component {
 public:
  static constexpr double kHandOverDelay = 4.0;
  std::string_view className() const override { return "ChaseCamera"; }
  void inspect(Inspector& in) override;
  void start() override;
  void lateUpdate() override;

  float height = 3.0f;
  float distance = 7.5f;
  bool handedOver = false;
  Handle<GameObject> target;  // the car followed; the race director sets the player's car

 private:
  void handOver();
  ChaseCameraMount* mountOf(GameObject& car);
  Handle<GameObject> mirrors_;  // the scene's "Mirrors", looked up when the camera starts
  Handle<GameObject> mountCar_;
  Handle<ChaseCameraMount> mount_;
};

}  // namespace ot
