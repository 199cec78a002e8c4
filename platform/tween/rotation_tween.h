#pragma once
#include "platform/tween/tween.h"

namespace ot {

// Turns the object about its z axis (degrees, counter-clockwise on screen), about the
// pivot of its widget.
class RotationTween : public Tween {
 public:
  std::string_view className() const override { return "RotationTween"; }
  void inspect(Inspector& in) override;

  float from = 0;
  float to = 180;

 protected:
  void applyAt(float eased) override;
};

}  // namespace ot
