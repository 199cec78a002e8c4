#pragma once
#include "platform/engine/math.h"
#include "platform/tween/tween.h"

namespace ot {

// Slides the object's widgets (reference pixels within their parent), children with them.
class PositionTween : public Tween {
 public:
  std::string_view className() const override { return "PositionTween"; }
  void inspect(Inspector& in) override;

  Vec2 from;
  Vec2 to;

 protected:
  void applyAt(float eased) override;
};

}  // namespace ot
