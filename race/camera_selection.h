#pragma once
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace ot {

// A camera orbiting a pivot: horizontal drags turn it, and it drifts round on its own while
// nothing holds it.
class cameraSelection : public Component {
 public:
  std::string_view className() const override { return "cameraSelection"; }
  void inspect(Inspector& in) override;
  void start() override;
  void update() override;

  float tumbleSensitivity = 0.05f;  // degrees per pixel
  GameObject* pivotPoint = nullptr;
  bool naturalMotion = true;
  GameObject* camParent = nullptr;
  Vec2 oldInputPosition;

 private:
  void followTouches();
  void followPointer();
  void turnTowards(float x);
  void drift(float unitsPerSecond);
};

}  // namespace ot
