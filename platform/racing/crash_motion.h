#pragma once
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace ot {

// What a crash does to one car's body: it slides on with the velocity the impact left it
// and spins, both dying away to nothing over `duration` seconds. While it runs it owns the
// car's position and heading; a vehicle controller on the car reads the falling speed.
class CrashMotion : public Component {
 public:
  static constexpr float kDuration = 0.8f;

  std::string_view className() const override { return "CrashMotion"; }
  void inspect(Inspector& in) override;
  void fixedUpdate() override;

  Vec3 velocity;   // m/s just after the impact
  float spin = 0;  // degrees per second about the vertical axis, just after the impact
  float duration = kDuration;
  float roadHalfWidth = 0;  // > 0: the slide stops at the road's edge
  float elapsed = 0;

  bool settled() const { return elapsed >= duration; }
  // Speed along the road at this moment, km/h.
  float speedKmh() const;

 private:
  float share() const;  // of the impact's motion still left, 1 → 0
};

}  // namespace ot
